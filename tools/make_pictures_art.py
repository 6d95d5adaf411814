#!/usr/bin/python3
"""Draws the pictures of the child's kept pictures into content/sprites: the colouring scene's pictures
button (a little framed picture), the gallery's frame behind each thumbnail, and the grown-ups' delete
button (a bin). They are of the colouring scene's family of round buttons (tools/make_coloring_art.py).
Needs Debian's python3-pil; the same bytes on every run. Run after changing a drawing:
tools/make_pictures_art.py
"""
from make_coloring_art import INK, WHITE, WOOD, WOOD_DARK, Sketch, round_button, save


def gallery_button():
    sk = round_button(150, ring=(255, 205, 120, 255), ring_width=7)
    sk.rrect([37, 40, 113, 106], 8, WOOD + (255,), WOOD_DARK + (255,), 3)
    sk.rrect([46, 49, 104, 97], 4, (200, 232, 250, 255))
    sk.poly([(46, 97), (46, 82), (62, 68), (80, 86), (90, 78), (104, 90), (104, 97)], (120, 200, 110, 255))
    sk.disc(92, 60, 7, (255, 205, 60, 255))
    save(sk.done(), "pictures_btn_gallery")


def delete_button():
    sk = round_button(150, ring=(240, 170, 170, 255), ring_width=7)
    grey, dark = (150, 160, 180, 255), INK + (255,)
    sk.rrect([52, 56, 98, 110], 7, grey, dark, 3)
    for x in (64, 75, 86):
        sk.line([(x, 66), (x, 100)], dark, 3)
    sk.rrect([44, 46, 106, 56], 4, grey, dark, 3)
    sk.rrect([66, 38, 84, 47], 3, grey, dark, 3)
    save(sk.done(), "pictures_btn_delete")


def frame():
    # A photo mat: white paper on a soft shadow, a thin warm edge.
    sk = Sketch(240, 240)
    sk.rrect([10, 14, 232, 236], 16, (0, 0, 0, 45))
    sk.rrect([6, 6, 228, 228], 16, WHITE, WOOD + (255,), 5)
    save(sk.done(), "pictures_frame")


if __name__ == "__main__":
    gallery_button()
    delete_button()
    frame()
