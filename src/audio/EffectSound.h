#pragma once
#include <filesystem>

namespace cg {

// What a tool or a swatch needs of the sound effects: a short sound of the data folder played,
// or nothing when the grown-ups or the child switched the effects off.
class EffectSound {
public:
    virtual void Play(const std::filesystem::path& sound) const = 0;

protected:
    ~EffectSound() = default;
};

}  // namespace cg
