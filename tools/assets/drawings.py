"""The 25 colouring pages as SVG line drawings (750 x 600).

Every shape is white-filled with a black outline and later shapes cover
earlier ones, so overlapping parts read as "in front". Open strokes are used
only for details inside an area (whiskers, smiles) where they cannot split it.
"""
import math

W, H = 750, 600
SW = 5  # outline width in pixels


def _f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def _style(fill="white", sw=SW):
    return ('fill="%s" stroke="black" stroke-width="%s" '
            'stroke-linejoin="round" stroke-linecap="round"' % (fill, sw))


def C(cx, cy, r, fill="white", sw=SW):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (_f(cx), _f(cy), _f(r), _style(fill, sw))


def E(cx, cy, rx, ry, rot=0, fill="white", sw=SW):
    t = ' transform="rotate(%s %s %s)"' % (_f(rot), _f(cx), _f(cy)) if rot else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s %s/>' % (
        _f(cx), _f(cy), _f(rx), _f(ry), t, _style(fill, sw))


def R(x, y, w, h, r=0, fill="white", sw=SW):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
        _f(x), _f(y), _f(w), _f(h), _f(r), _style(fill, sw))


def P(d, fill="white", sw=SW):
    return '<path d="%s" %s/>' % (d, _style(fill, sw))


def S(d, sw=SW):
    """An open stroke (no fill)."""
    return P(d, fill="none", sw=sw)


def POLY(pts, fill="white", sw=SW):
    return '<polygon points="%s" %s/>' % (
        " ".join("%s,%s" % (_f(x), _f(y)) for x, y in pts), _style(fill, sw))


def G(transform, *items):
    return '<g transform="%s">%s</g>' % (transform, "".join(items))


def star(cx, cy, r1, r2, n=5, rot=-90, fill="white"):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return POLY(pts, fill=fill)


def sun(cx, cy, r, rays=8, ray_len=28):
    out = []
    for i in range(rays):
        a = 2 * math.pi * i / rays
        x1, y1 = cx + (r + 10) * math.cos(a), cy + (r + 10) * math.sin(a)
        x2, y2 = cx + (r + 10 + ray_len) * math.cos(a), cy + (r + 10 + ray_len) * math.sin(a)
        out.append(S("M%s %s L%s %s" % (_f(x1), _f(y1), _f(x2), _f(y2))))
    out.append(C(cx, cy, r))
    return "".join(out)


def cloud(x, y, s=1.0):
    """A puffy cloud whose bottom-left corner is at (x, y)."""
    d = ("M0 0 C-30 0 -35 -40 -5 -45 C0 -75 45 -85 60 -60 C75 -90 130 -85 130 -50 "
         "C165 -50 170 0 135 0 Z")
    return G("translate(%s %s) scale(%s)" % (_f(x), _f(y), _f(s)),
             P(d, sw=SW / s))


def eye(cx, cy, r, pr, dx=0, dy=0):
    return C(cx, cy, r) + C(cx + dx, cy + dy, pr, fill="black") + \
        C(cx + dx - pr * 0.35, cy + dy - pr * 0.35, pr * 0.3, fill="white", sw=0)


def grass(y, x0=0, x1=W):
    return S("M%d %d L%d %d" % (x0, y, x1, y))


def hill(y0, ymid, y1):
    return S("M-10 %d Q375 %d 760 %d" % (y0, 2 * ymid - (y0 + y1) / 2, y1))


def tulip(x, y, h=90):
    """A small flower standing on the ground at (x, y)."""
    top = y - h
    return (S("M%d %d L%d %d" % (x, y, x, top))
            + P("M%d %d q-10 -8 -10 -28 l0 -16 l10 10 l10 -14 l10 14 l10 -10 l0 16 q0 20 -10 28 z"
                % (x, top + 4, )))


# --- the pages ------------------------------------------------------------------

def page_house():
    return "".join([
        sun(105, 100, 48),
        cloud(560, 140, 1.1),
        S("M0 505 L750 505"),
        R(440, 140, 45, 100),                                   # chimney
        R(225, 270, 300, 235),                                  # wall
        POLY([(195, 280), (375, 120), (555, 280)]),             # roof
        C(375, 215, 28),                                        # round attic window
        R(335, 385, 80, 120, 8),                                # door
        C(398, 450, 7, fill="black"),
        R(250, 315, 66, 60), S("M283 315 L283 375 M250 345 L316 345"),
        R(435, 315, 66, 60), S("M468 315 L468 375 M435 345 L501 345"),
        tulip(80, 505), tulip(640, 505), tulip(690, 505, 70),
    ])


def page_cat():
    return "".join([
        P("M470 520 C610 520 650 400 590 330 C575 312 550 325 560 345 "
          "C600 400 585 480 470 485 Z"),                       # tail
        E(375, 430, 130, 140),                                  # body
        E(375, 455, 70, 85),                                    # belly
        POLY([(285, 200), (295, 85), (360, 150)]),              # ears
        POLY([(465, 200), (455, 85), (390, 150)]),
        C(375, 235, 105),                                       # head
        S("M305 165 L301 118 L332 148"), S("M445 165 L449 118 L418 148"),
        eye(333, 220, 22, 11, 2, 4), eye(417, 220, 22, 11, -2, 4),
        POLY([(362, 262), (388, 262), (375, 278)], fill="black"),
        S("M375 278 Q370 300 348 295 M375 278 Q380 300 402 295"),
        S("M330 270 L255 258 M330 282 L252 290 M420 270 L495 258 M420 282 L498 290"),
        E(320, 560, 48, 26), E(430, 560, 48, 26),               # paws
        S("M305 560 L305 575 M320 558 L320 578 M415 558 L415 578 M430 560 L430 575"),
    ])


def page_fish():
    return "".join([
        S("M0 560 Q90 530 180 560 T360 560 T540 560 T720 560 L760 550"),
        P("M600 590 Q560 520 600 470 Q640 520 600 590 Z"),       # seaweed
        P("M660 595 Q630 500 675 430 Q705 510 660 595 Z"),
        P("M90 595 Q60 520 100 460 Q130 530 90 595 Z"),
        P("M300 185 Q360 80 460 190 Z"),                          # top fin
        P("M330 410 Q380 480 440 405 Z"),                          # bottom fin
        POLY([(520, 300), (680, 180), (650, 300), (680, 420)]),  # tail
        E(350, 300, 200, 130),
        S("M260 205 Q300 300 260 395"),                          # gill
        S("M380 172 Q420 300 380 428"), S("M470 190 Q505 300 470 410"),
        eye(215, 265, 30, 14, -4, 2),
        S("M155 320 Q175 335 195 322"),
        C(115, 200, 22), C(85, 130, 16), C(120, 75, 12),
    ])


def page_car():
    body = ("M85 395 L85 325 Q90 300 125 296 L225 290 L290 200 Q302 186 330 186 "
            "L480 186 Q505 186 520 200 L595 285 L650 293 Q685 300 685 335 L685 395 Z")
    return "".join([
        sun(640, 85, 40),
        cloud(90, 130, 1.0),
        S("M0 470 L750 470"),
        P(body),
        P("M305 282 L340 212 L395 212 L395 282 Z"),
        P("M420 212 L488 212 L548 282 L420 282 Z"),
        S("M408 200 L408 390"),
        R(420, 305, 40, 12, 6),
        C(670, 325, 13),
        R(75, 345, 30, 22, 6),
        C(210, 400, 58), C(210, 400, 24),
        C(565, 400, 58), C(565, 400, 24),
    ])


def page_butterfly():
    return "".join([
        E(265, 215, 135, 95, -30), E(485, 215, 135, 95, 30),
        E(285, 385, 95, 72, 30), E(465, 385, 95, 72, -30),
        C(235, 200, 40), C(515, 200, 40),
        C(290, 395, 28), C(460, 395, 28),
        C(315, 260, 18), C(435, 260, 18),
        E(375, 300, 24, 125),
        S("M360 310 L390 310 M358 345 L392 345 M360 380 L390 380"),
        C(375, 160, 32),
        S("M365 132 Q340 70 300 60"), S("M385 132 Q410 70 450 60"),
        C(298, 60, 12, fill="black"), C(452, 60, 12, fill="black"),
        C(364, 155, 6, fill="black"), C(386, 155, 6, fill="black"),
        S("M362 172 Q375 182 388 172"),
    ])


def page_flower():
    petals = "".join(E(375 + 85 * math.cos(a), 200 + 85 * math.sin(a), 55, 30,
                       math.degrees(a))
                     for a in [2 * math.pi * i / 10 for i in range(10)])
    return "".join([
        R(365, 250, 20, 230),
        P("M372 420 Q300 330 230 360 Q290 440 372 420 Z"),
        P("M378 380 Q450 290 520 320 Q460 400 378 380 Z"),
        petals,
        C(375, 200, 60),
        C(355, 190, 8, fill="black"), C(395, 190, 8, fill="black"),
        S("M350 220 Q375 240 400 220"),
        R(265, 455, 220, 40, 10),
        P("M280 495 L470 495 L440 590 L310 590 Z"),
        P("M330 530 q12 -14 24 0 q12 14 24 0 q12 -14 24 0 q12 14 24 0 q12 -14 24 0", fill="none"),
    ])


def page_dog():
    return "".join([
        P("M520 500 Q600 440 610 380 Q620 365 635 380 Q630 450 540 530 Z"),   # tail
        E(375, 480, 150, 105),                                   # body
        E(300, 560, 55, 30), E(450, 560, 55, 30),                # paws
        E(375, 250, 125, 110),                                   # head
        E(255, 275, 45, 100, 18), E(495, 275, 45, 100, -18),     # ears
        E(375, 315, 65, 48),                                     # snout
        E(375, 290, 24, 16, fill="black"),
        S("M375 306 L375 325 Q355 345 335 330 M375 325 Q395 345 415 330"),
        P("M362 338 Q375 380 388 338 Z"),                         # tongue
        eye(330, 225, 20, 10), eye(420, 225, 20, 10),
        R(300, 362, 150, 24, 12),                                # collar
        C(375, 400, 16),
    ])


def page_boat():
    return "".join([
        sun(100, 90, 42),
        cloud(520, 110, 0.9),
        S("M560 170 q15 -15 30 0 q15 -15 30 0"),
        R(368, 90, 14, 320),
        POLY([(390, 110), (390, 390), (590, 390)]),
        POLY([(360, 140), (360, 390), (190, 390)]),
        POLY([(382, 92), (382, 60), (430, 76)]),
        P("M130 400 L620 400 L545 485 L205 485 Z"),
        C(280, 442, 16), C(375, 442, 16), C(470, 442, 16),
        S("M0 520 Q45 495 90 520 T180 520 T270 520 T360 520 T450 520 T540 520 T630 520 T720 520 T810 520"),
        S("M20 565 Q65 545 110 565 M240 570 Q285 550 330 570 M480 565 Q525 545 570 565"),
    ])


def page_bear():
    return "".join([
        E(375, 415, 125, 140),                                   # body
        E(375, 440, 72, 82),
        E(255, 380, 42, 78, 35), E(495, 380, 42, 78, -35),       # arms
        E(295, 540, 62, 45), E(455, 540, 62, 45),                # feet
        E(295, 545, 28, 22), E(455, 545, 28, 22),
        C(295, 130, 42), C(455, 130, 42),                        # ears
        C(295, 130, 20), C(455, 130, 20),
        C(375, 205, 100),                                        # head
        E(375, 245, 48, 38),
        E(375, 228, 18, 12, fill="black"),
        S("M375 240 L375 258 Q360 272 348 262 M375 258 Q390 272 402 262"),
        C(335, 180, 11, fill="black"), C(415, 180, 11, fill="black"),
        POLY([(375, 312), (325, 285), (325, 340)]),
        POLY([(375, 312), (425, 285), (425, 340)]),
        C(375, 312, 14),
    ])


def page_tree():
    crown = ("M160 300 A85 85 0 0 1 240 175 A110 110 0 0 1 440 120 "
             "A95 95 0 0 1 585 235 A85 85 0 0 1 540 390 L230 390 A80 80 0 0 1 160 300 Z")
    apples = [(260, 260), (350, 200), (450, 230), (520, 320), (320, 330), (420, 330), (240, 340)]
    out = [cloud(590, 95, 0.8), S("M0 530 L750 530"),
           P("M330 530 L345 370 L405 370 L420 530 Z"),
           S("M375 470 L375 430"),
           P(crown)]
    for x, y in apples:
        out.append(S("M%d %d l6 -18" % (x, y - 20)))
        out.append(C(x, y, 24))
    out.append(C(560, 505, 24))
    out.append(S("M560 481 l6 -16"))
    return "".join(out)


def page_snail():
    spiral = ("M360 300 m-18 0 a18 18 0 1 1 36 0 a40 40 0 1 1 -76 -4 "
              "a62 62 0 1 1 118 6 a86 86 0 1 1 -165 -8")
    return "".join([
        S("M0 500 L750 500"),
        P("M80 500 Q70 420 140 420 L540 420 Q570 400 575 340 Q585 300 630 300 "
          "Q690 305 690 370 Q690 440 630 480 Q600 500 560 500 Z"),
        S("M615 310 L595 225 M655 312 L680 228"),
        C(595, 222, 14, fill="black"), C(682, 225, 14, fill="black"),
        C(640, 345, 9, fill="black"),
        S("M625 385 Q645 402 665 383"),
        C(360, 300, 135),
        S(spiral),
        tulip(40, 500, 120), tulip(720, 500, 90),
    ])


def page_train():
    return "".join([
        C(250, 120, 30), C(215, 70, 40), C(150, 40, 28),
        S("M0 475 L750 475"),
        R(480, 160, 160, 30, 6),                                  # cab roof
        R(495, 190, 130, 210),                                    # cab
        R(520, 215, 80, 70, 8),
        R(200, 255, 300, 145, 20),                                # boiler
        POLY([(235, 255), (225, 160), (285, 160), (275, 255)]),
        R(215, 145, 80, 22, 6),
        C(370, 255, 28),
        R(140, 360, 70, 40, 6),
        S("M250 300 L450 300 M250 340 L450 340"),
        C(270, 425, 45), C(270, 425, 16),
        C(400, 425, 45), C(400, 425, 16),
        C(560, 420, 50), C(560, 420, 18),
    ])


def page_icecream():
    return "".join([
        '<clipPath id="cone"><polygon points="300,300 450,300 375,560"/></clipPath>',
        POLY([(295, 300), (455, 300), (375, 565)]),
        '<g clip-path="url(#cone)">',
        S("M280 330 L470 430 M280 390 L470 490 M280 450 L470 550 "
          "M470 330 L280 430 M470 390 L280 490 M470 450 L280 550"),
        '</g>',
        POLY([(295, 300), (455, 300), (375, 565)], fill="none"),
        P("M285 300 Q270 220 330 205 Q375 160 420 205 Q480 220 465 300 "
          "Q445 330 420 300 Q400 330 375 300 Q350 340 325 300 Q305 330 285 300 Z"),
        C(375, 145, 80),
        C(375, 55, 22),
        S("M380 35 Q390 15 410 10"),
        S("M320 255 l14 -10 M410 250 l14 10 M365 270 l0 -16 M440 280 l10 -12 M300 280 l-8 -12", sw=7),
        S("M335 120 l14 -10 M395 110 l12 12 M360 170 l0 -16 M410 175 l14 -6 M330 180 l-10 -10", sw=7),
        star(120, 120, 40, 18), star(630, 200, 34, 15), star(600, 470, 30, 13),
    ])


def page_duck():
    return "".join([
        S("M0 460 Q40 440 80 460 T160 460 T240 460 T320 460 T400 460 T480 460 T560 460 T640 460 T720 460 T800 460"),
        P("M160 360 Q150 460 300 475 L500 475 Q600 465 610 385 Q620 335 650 305 "
          "Q600 315 560 355 L430 355 Q340 350 320 290 L230 290 Q215 330 160 360 Z"),
        P("M330 395 Q420 365 520 405 Q430 455 330 395 Z"),
        C(270, 230, 80),
        P("M195 225 Q130 215 120 245 Q150 265 200 255 Z"),
        eye(265, 205, 16, 8, -3, 0),
        S("M40 540 Q80 520 120 540 M560 540 Q600 520 640 540"),
        sun(630, 90, 40),
    ])


def page_rocket():
    return "".join([
        star(110, 100, 34, 14), star(640, 80, 28, 12), star(90, 420, 26, 11),
        C(620, 400, 55), E(620, 400, 95, 22, -15, fill="none"),
        P("M300 330 L230 430 L300 420 Z"), P("M450 330 L520 430 L450 420 Z"),
        P("M375 40 Q475 150 462 420 L288 420 Q275 150 375 40 Z"),
        P("M330 420 Q375 580 420 420 Z"),
        P("M350 420 Q375 510 400 420 Z"),
        S("M318 130 L432 130"),
        C(375, 220, 42), C(375, 220, 26),
        C(375, 330, 22),
        P("M375 420 L375 440", fill="none"),
    ])


def page_owl():
    return "".join([
        R(80, 470, 590, 36, 18),
        P("M620 470 Q660 430 690 440 Q670 470 640 475 Z"),
        POLY([(270, 150), (260, 70), (330, 120)]),
        POLY([(480, 150), (490, 70), (420, 120)]),
        E(375, 310, 150, 175),
        E(375, 380, 85, 95),
        S("M330 350 q15 15 30 0 q15 15 30 0 q15 15 30 0 M320 395 q15 15 30 0 q15 15 30 0 "
          "q15 15 30 0 q15 15 30 0 M335 440 q15 15 30 0 q15 15 30 0 q15 15 30 0"),
        P("M228 270 Q200 380 262 440 Q260 350 228 270 Z"),
        P("M522 270 Q550 380 488 440 Q490 350 522 270 Z"),
        C(315, 220, 52), C(435, 220, 52),
        C(315, 225, 20, fill="black"), C(435, 225, 20, fill="black"),
        POLY([(360, 255), (390, 255), (375, 295)]),
        S("M320 470 l-10 22 M335 470 l0 24 M350 470 l10 22 M400 470 l-10 22 M415 470 l0 24 M430 470 l10 22"),
    ])


def page_snowman():
    flakes = []
    for x, y in [(90, 90), (640, 150), (120, 330), (660, 380), (560, 60)]:
        flakes.append(S("M%d %d l0 40 M%d %d l40 0 M%d %d l28 28 M%d %d l-28 28"
                        % (x, y - 20, x - 20, y, x - 14, y - 14, x + 14, y - 14)))
    return "".join(flakes + [
        S("M0 540 Q375 500 750 540"),
        S("M250 330 L150 260 M175 278 L150 240 M500 330 L600 260 M575 278 L610 250"),
        C(375, 450, 110), C(375, 305, 82), C(375, 175, 62),
        R(315, 50, 120, 80, 6), R(290, 120, 170, 22, 8),
        P("M315 225 Q375 255 435 225 L440 250 Q375 280 310 250 Z"),
        P("M415 248 L440 330 L470 320 L440 245 Z"),
        POLY([(375, 180), (375, 200), (440, 192)]),
        C(352, 160, 9, fill="black"), C(398, 160, 9, fill="black"),
        C(375, 295, 11, fill="black"), C(375, 340, 11, fill="black"),
        C(375, 420, 12, fill="black"), C(375, 470, 12, fill="black"),
    ])


def page_turtle():
    shell = "M170 400 Q190 180 375 170 Q560 180 580 400 Z"
    return "".join([
        S("M0 500 L750 500"),
        E(230, 450, 40, 55, -10), E(520, 450, 40, 55, 10),
        P("M575 350 Q640 300 690 330 Q720 380 670 410 Q620 420 570 400 Z"),
        eye(660, 345, 13, 7),
        S("M660 385 Q675 395 690 382"),
        P("M172 390 L125 410 L175 410 Z"),
        P(shell),
        R(150, 385, 450, 38, 19),
        POLY([(330, 230), (420, 230), (450, 300), (420, 370), (330, 370), (300, 300)]),
        S("M330 230 L290 190 M420 230 L460 190 M450 300 L560 300 M420 370 L440 390 "
          "M330 370 L310 390 M300 300 L190 300"),
    ])


def page_plane():
    return "".join([
        cloud(80, 520, 1.1), cloud(540, 160, 1.0),
        sun(660, 480, 38),
        P("M300 200 L240 90 L300 90 L380 200 Z"),                   # tail
        P("M330 300 L240 500 L320 500 L450 300 Z"),                  # lower wing
        P("M120 230 Q140 190 230 190 L560 190 Q650 195 670 245 Q650 300 560 305 L230 305 Q140 300 120 230 Z"),
        P("M390 240 L300 85 L380 85 L500 240 Z"),                    # upper wing
        C(580, 230, 16), C(525, 230, 16), C(200, 240, 16), C(250, 240, 16),
        R(668, 215, 18, 60, 6),
        E(690, 245, 14, 70),
    ])


def page_cake():
    return "".join([
        E(375, 540, 270, 38),
        R(165, 370, 420, 160, 12),
        P("M165 400 Q165 370 195 370 L555 370 Q585 370 585 400 L585 410 "
          "Q560 440 535 410 Q510 440 485 410 Q460 440 435 410 Q410 440 385 410 "
          "Q360 440 335 410 Q310 440 285 410 Q260 440 235 410 Q210 440 185 410 Q175 425 165 410 Z"),
        R(230, 250, 290, 120, 12),
        P("M230 275 Q230 250 255 250 L495 250 Q520 250 520 275 L520 285 "
          "Q497 312 474 285 Q451 312 428 285 Q405 312 382 285 Q359 312 336 285 "
          "Q313 312 290 285 Q267 312 244 285 Q237 295 230 285 Z"),
        R(280, 160, 26, 90, 6), R(362, 145, 26, 105, 6), R(444, 160, 26, 90, 6),
        P("M293 143 Q267 115 293 75 Q319 115 293 143 Z"),
        P("M375 128 Q349 100 375 60 Q401 100 375 128 Z"),
        P("M457 143 Q431 115 457 75 Q483 115 457 143 Z"),
        C(230, 475, 16), C(310, 480, 16), C(440, 480, 16), C(520, 475, 16),
        star(105, 120, 32, 14), star(650, 110, 32, 14),
    ])


def page_elephant():
    return "".join([
        S("M0 545 L750 545"),
        S("M620 300 Q665 320 655 380"),
        P("M645 372 l10 8 l12 -10 l-6 30 l-14 -4 z"),
        R(300, 400, 70, 145, 25), R(545, 400, 70, 145, 25),          # far legs
        E(450, 320, 185, 130),                                      # body
        R(360, 410, 70, 135, 25), R(480, 410, 70, 135, 25),          # near legs
        S("M370 530 l0 -12 M395 530 l0 -14 M420 530 l0 -12 M490 530 l0 -12 M515 530 l0 -14 M540 530 l0 -12"),
        P("M175 290 Q120 330 115 420 Q112 470 80 480 Q60 500 80 510 "
          "Q140 505 150 430 Q160 370 215 340 Z"),                   # trunk
        C(220, 250, 95),                                            # head
        P("M270 170 Q370 120 395 230 Q400 330 300 335 Q275 300 280 250 Q275 200 270 170 Z"),
        eye(200, 225, 14, 7),
        S("M195 320 Q215 335 235 322"),
    ])


def page_ladybird():
    return "".join([
        P("M60 520 Q120 170 520 90 Q690 60 700 90 Q700 360 420 520 Q250 600 60 520 Z"),
        S("M60 520 Q330 330 700 90"),
        S("M385 235 Q340 200 300 190 M415 235 Q425 200 440 185"),
        C(298, 188, 10, fill="black"), C(442, 183, 10, fill="black"),
        C(400, 275, 48),
        C(400, 385, 95),
        S("M400 290 L400 480"),
        C(355, 330, 17, fill="black"), C(445, 330, 17, fill="black"),
        C(340, 400, 19, fill="black"), C(460, 400, 19, fill="black"),
        C(380, 440, 13, fill="black"), C(425, 440, 13, fill="black"),
        C(385, 258, 7, fill="black"), C(415, 258, 7, fill="black"),
    ])


def page_rainbow():
    arcs = "".join(S("M%d 470 A%d %d 0 0 1 %d 470" % (375 - r, r, r, 375 + r))
                   for r in (290, 245, 200, 155, 110))
    return "".join([
        sun(620, 90, 45),
        arcs,
        cloud(50, 520, 1.4),
        cloud(530, 520, 1.4),
        S("M0 580 L750 580"),
    ])


def page_pig():
    return "".join([
        S("M0 545 L750 545"),
        E(150, 560, 130, 24),
        S("M585 380 q30 -10 25 -35 q-5 -20 -20 -5 q-10 15 15 25 q25 5 40 -20"),
        E(420, 390, 180, 125),                                      # body
        R(300, 460, 55, 85, 18), R(380, 470, 55, 75, 18),
        R(470, 470, 55, 75, 18), R(540, 450, 55, 95, 18),
        POLY([(180, 210), (170, 110), (250, 160)]),
        POLY([(300, 160), (360, 100), (362, 200)]),
        C(270, 260, 110),                                           # head
        E(240, 300, 55, 40),
        E(222, 300, 10, 16, fill="black"), E(258, 300, 10, 16, fill="black"),
        C(230, 220, 11, fill="black"), C(315, 225, 11, fill="black"),
        S("M300 340 Q320 352 335 335"),
    ])


def page_castle():
    def crenels(x, y, w, n):
        step = w / (2 * n - 1)
        return "".join(R(x + 2 * i * step, y, step, 28) for i in range(n))
    return "".join([
        S("M0 545 L750 545"),
        cloud(580, 90, 0.8),
        crenels(235, 232, 280, 5),
        R(235, 258, 280, 287),                                       # keep wall
        crenels(95, 162, 140, 3), crenels(515, 162, 140, 3),
        R(95, 188, 140, 357), R(515, 188, 140, 357),                 # towers
        S("M165 162 L165 80 M585 162 L585 80"),
        POLY([(168, 82), (218, 97), (168, 112)]), POLY([(588, 82), (638, 97), (588, 112)]),
        P("M315 545 L315 430 A60 60 0 0 1 435 430 L435 545 Z"),
        S("M345 545 L345 420 M375 545 L375 400 M405 545 L405 420"),
        P("M140 280 L140 255 A25 25 0 0 1 190 255 L190 280 Z"),
        P("M560 280 L560 255 A25 25 0 0 1 610 255 L610 280 Z"),
        P("M140 410 L140 385 A25 25 0 0 1 190 385 L190 410 Z"),
        P("M560 410 L560 385 A25 25 0 0 1 610 385 L610 410 Z"),
        P("M350 350 L350 325 A25 25 0 0 1 400 325 L400 350 Z"),
    ])


PAGES = [
    ("house", page_house), ("cat", page_cat), ("fish", page_fish), ("car", page_car),
    ("butterfly", page_butterfly), ("flower in a pot", page_flower), ("puppy", page_dog),
    ("sailing boat", page_boat), ("teddy bear", page_bear), ("apple tree", page_tree),
    ("snail", page_snail), ("steam train", page_train), ("ice cream", page_icecream),
    ("duck", page_duck), ("rocket", page_rocket), ("owl", page_owl),
    ("snowman", page_snowman), ("turtle", page_turtle), ("aeroplane", page_plane),
    ("birthday cake", page_cake), ("elephant", page_elephant), ("ladybird", page_ladybird),
    ("rainbow", page_rainbow), ("pig", page_pig), ("castle", page_castle),
]


def page_svg(index):
    """SVG text of page index (1..25)."""
    body = PAGES[index - 1][1]()
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d"><rect width="%d" height="%d" fill="white"/>%s</svg>'
            % (W, H, W, H, W, H, body))
