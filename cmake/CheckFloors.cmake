# Fails when a file of the toolkit or of a room's logic includes a header of SDL, SDL_image,
# SDL_mixer, SDL_ttf, fontconfig, FluidSynth, CUPS, X11, Wayland or GLib. Those belong to the
# backends alone: the toolkit's SDL backend, the services the program hands the rooms (sound,
# music, printer, shell, the desktop's gesture guard, the typefaces) and the program's own main. Run as: cmake -DSOURCE_DIR=<src> -P CheckFloors.cmake
set(backends
  "toolkit/sdl/.*"
  "main/main\\.cpp"
  "audio/AudioDevice\\.cpp" "audio/MixerSoundPlayer\\.cpp" "audio/FluidSynthEngine\\.cpp"
  "printing/CupsPrinter\\.cpp"
  "system/ProcessShell\\.cpp" "system/GnomeGestureGuard\\.cpp"
  "text/TtfTypesetter\\.cpp" "text/FontFinder\\.cpp")
set(outside "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|SDL2/|fluidsynth|cups/|X11/|wayland-|gio/|glib|fontconfig/)")

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(offenders "")
foreach(file ${files})
  set(backend FALSE)
  foreach(pattern ${backends})
    if(file MATCHES "^${pattern}$")
      set(backend TRUE)
    endif()
  endforeach()
  if(backend)
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "${outside}")
  foreach(line ${includes})
    string(STRIP "${line}" line)
    list(APPEND offenders "  ${file}: ${line}")
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n" report)
  message(FATAL_ERROR "only the backends may include an outside library's header:\n${report}")
endif()
