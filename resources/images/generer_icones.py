#!/usr/bin/env python3
"""Writes the two button picture sets (C light, F dark) from one drawing per role.

Each drawing is a small SVG body on a 32 x 32 grid with colour slots; the two palettes
fill the slots so both sets share their shapes exactly. Run from any folder:
    python3 resources/images/generer_icones.py
"""
import os

PALETTES = {
    # Dark strokes on light backgrounds.
    "C": dict(ink="#33404f", paper="#ffffff", paper2="#e4ebf4", blue="#2f6fd0",
              violet="#7a4cc2", green="#2b9a58", red="#d13f3f", amber="#e9a319",
              mark="#ffffff", line="#8a97a8"),
    # Light strokes on dark backgrounds.
    "F": dict(ink="#e4e9f0", paper="#3c4656", paper2="#4d5a6c", blue="#62a5ff",
              violet="#b894ff", green="#52d38d", red="#ff7070", amber="#ffc44d",
              mark="#17202b", line="#a9b6c6"),
}

PAGE = ('<path d="M8 3.5h11l6 6V28.5H8z" fill="{paper}" stroke="{ink}" stroke-width="2" '
        'stroke-linejoin="round"/>'
        '<path d="M19 3.5v6h6" fill="none" stroke="{ink}" stroke-width="2" stroke-linejoin="round"/>')
PAGE_LINES = ('<path d="M11.5 14h10M11.5 18h10M11.5 22h6" stroke="{line}" stroke-width="1.8" '
              'stroke-linecap="round"/>')


def badge(colour, inner):
    """Round badge at the bottom right, used by the page-based pictures."""
    return ('<circle cx="23.5" cy="23.5" r="7.5" fill="{%s}" stroke="{paper}" stroke-width="1.5"/>' % colour
            + inner)


def fleche(d_tige, d_tete):
    return ('<path d="%s" fill="none" stroke="{blue}" stroke-width="3.2" stroke-linecap="round"/>'
            '<path d="%s" fill="none" stroke="{blue}" stroke-width="3.2" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d_tige, d_tete))


CRAYON = ('<path d="M21 5.5l5.5 5.5L13 24.5 7.5 19z" fill="{amber}" stroke="{ink}" stroke-width="1.8" '
          'stroke-linejoin="round"/>'
          '<path d="M7.5 19L5.5 26.5 13 24.5z" fill="{paper2}" stroke="{ink}" stroke-width="1.8" '
          'stroke-linejoin="round"/>'
          '<path d="M5.9 25l-.4 1.5 1.5-.4" fill="none" stroke="{ink}" stroke-width="1.8"/>'
          '<path d="M18.5 8l5.5 5.5" stroke="{ink}" stroke-width="1.8"/>')

ICONES = {
    "IPlusBleu": '<circle cx="16" cy="16" r="13" fill="{blue}"/>'
                 '<path d="M16 9v14M9 16h14" stroke="{mark}" stroke-width="3.4" stroke-linecap="round"/>',
    "IPlusViolet": '<circle cx="16" cy="16" r="13" fill="{violet}"/>'
                   '<path d="M16 9v14M9 16h14" stroke="{mark}" stroke-width="3.4" stroke-linecap="round"/>',
    "IModif": CRAYON,
    "ISuppr": '<rect x="7" y="7" width="18" height="18" rx="4" fill="{red}"/>'
              '<path d="M12 12l8 8M20 12l-8 8" stroke="{mark}" stroke-width="2.8" stroke-linecap="round"/>',
    "IValide": '<path d="M5.5 17l7 7L26.5 9" fill="none" stroke="{green}" stroke-width="4.2" '
               'stroke-linecap="round" stroke-linejoin="round"/>',
    "IAnnule": '<path d="M8 8l16 16M24 8L8 24" stroke="{red}" stroke-width="4.2" stroke-linecap="round"/>',
    "IHaut": fleche("M16 26.5V7", "M8 14l8-8 8 8"),
    "IBas": fleche("M16 5.5V25", "M8 18l8 8 8-8"),
    "IGauche": fleche("M26.5 16H7", "M14 8l-8 8 8 8"),
    "IDroit": fleche("M5.5 16H25", "M18 8l8 8-8 8"),
    "ICancel": '<circle cx="16" cy="16" r="12" fill="none" stroke="{red}" stroke-width="3.4"/>'
               '<path d="M7.8 24.2L24.2 7.8" stroke="{red}" stroke-width="3.4" stroke-linecap="round"/>',
    "ILoupe": '<circle cx="13.5" cy="13.5" r="8.5" fill="{paper2}" stroke="{ink}" stroke-width="2.6"/>'
              '<path d="M9.5 11.5a4.5 4.5 0 0 1 3.5-3" fill="none" stroke="{paper}" stroke-width="1.8" '
              'stroke-linecap="round"/>'
              '<path d="M20 20l7 7" stroke="{ink}" stroke-width="4" stroke-linecap="round"/>',
    "ICleAPI": '<circle cx="10" cy="16" r="6.5" fill="{amber}" stroke="{ink}" stroke-width="2"/>'
               '<circle cx="8.5" cy="16" r="2" fill="{paper}" stroke="{ink}" stroke-width="1.5"/>'
               '<path d="M16.5 16H28M23.5 16v5M27.5 16v4" fill="none" stroke="{ink}" stroke-width="2.6" '
               'stroke-linecap="round" stroke-linejoin="round"/>',
    "IEdite": PAGE + PAGE_LINES.replace("M11.5 22h6", "") +
              '<g transform="translate(8 7) scale(.75)">' + CRAYON + '</g>',
    "IPrevisu": PAGE + PAGE_LINES +
                '<circle cx="21" cy="21" r="5" fill="{paper2}" stroke="{blue}" stroke-width="2.4"/>'
                '<path d="M24.8 24.8l4 4" stroke="{blue}" stroke-width="3" stroke-linecap="round"/>',
    "ImgAjouter": PAGE + PAGE_LINES +
                  badge("blue", '<path d="M23.5 19.5v8M19.5 23.5h8" stroke="{mark}" stroke-width="2.4" '
                                'stroke-linecap="round"/>'),
    "ImgCreer": PAGE + PAGE_LINES +
                badge("violet", '<path d="M23.5 18.8l1.4 3.3 3.3 1.4-3.3 1.4-1.4 3.3-1.4-3.3-3.3-1.4 '
                                '3.3-1.4z" fill="{mark}"/>'),
    "ImgCopier": '<rect x="4.5" y="3.5" width="15" height="19" rx="2" fill="{paper2}" stroke="{ink}" '
                 'stroke-width="2"/>'
                 '<rect x="12.5" y="9.5" width="15" height="19" rx="2" fill="{paper}" stroke="{ink}" '
                 'stroke-width="2"/>'
                 '<path d="M16 15h8M16 19h8M16 23h5" stroke="{line}" stroke-width="1.8" stroke-linecap="round"/>',
    "ImgSupprimer": '<path d="M5 8.5h22" stroke="{ink}" stroke-width="2.4" stroke-linecap="round"/>'
                    '<path d="M12.5 8.5V5.5h7v3" fill="none" stroke="{ink}" stroke-width="2" '
                    'stroke-linejoin="round"/>'
                    '<path d="M7.5 8.5l1.5 19.5h14L24.5 8.5" fill="{paper2}" stroke="{ink}" stroke-width="2" '
                    'stroke-linejoin="round"/>'
                    '<path d="M12.5 13v10.5M16 13v10.5M19.5 13v10.5" stroke="{red}" stroke-width="2" '
                    'stroke-linecap="round"/>',
    "ImgCartouche": '<rect x="2.5" y="6.5" width="27" height="19" rx="3" fill="{paper}" stroke="{ink}" '
                    'stroke-width="2"/>'
                    '<circle cx="10.5" cy="13.5" r="3.3" fill="{blue}"/>'
                    '<path d="M5.5 22.5c0-3.2 2.2-5 5-5s5 1.8 5 5z" fill="{blue}"/>'
                    '<path d="M18.5 12h7M18.5 16h7M18.5 20h4.5" stroke="{line}" stroke-width="1.8" '
                    'stroke-linecap="round"/>',
    "ImgCgv": PAGE + PAGE_LINES +
              '<path d="M20.5 25l-1.5 5 3-1.5 1.5 2.5 1-4.5M26.5 25l1.5 5-3-1.5" fill="{red}" '
              'stroke="{red}" stroke-width="1" stroke-linejoin="round"/>'
              '<circle cx="23.5" cy="22" r="5" fill="{amber}" stroke="{ink}" stroke-width="1.5"/>'
              '<circle cx="23.5" cy="22" r="2.3" fill="none" stroke="{ink}" stroke-width="1.2"/>',
    "ImgBlocNote": '<rect x="6.5" y="5.5" width="19" height="23" rx="2" fill="{paper}" stroke="{ink}" '
                   'stroke-width="2"/>'
                   '<path d="M6.5 10.5h19" stroke="{amber}" stroke-width="2.4"/>'
                   '<path d="M11 3v5M16 3v5M21 3v5" stroke="{ink}" stroke-width="2.2" stroke-linecap="round"/>'
                   '<path d="M10 15.5h12M10 19.5h12M10 23.5h8" stroke="{line}" stroke-width="1.8" '
                   'stroke-linecap="round"/>',
    "ImgExporter": '<path d="M4.5 18v8.5h23V18" fill="none" stroke="{ink}" stroke-width="2.4" '
                   'stroke-linecap="round" stroke-linejoin="round"/>'
                   '<path d="M16 21V5" stroke="{green}" stroke-width="3.2" stroke-linecap="round"/>'
                   '<path d="M9.5 11.5L16 5l6.5 6.5" fill="none" stroke="{green}" stroke-width="3.2" '
                   'stroke-linecap="round" stroke-linejoin="round"/>',
}


# Small marks used by the themes' style sheets (arrows of combo and spin boxes, tree branches,
# the tick of check boxes), on a 16 x 16 grid, in the ink of each set.
MARQUES = {
    "FlecheBas": '<path d="M4 6l4 4 4-4" fill="none" stroke="{ink}" stroke-width="1.8" '
                 'stroke-linecap="round" stroke-linejoin="round"/>',
    "FlecheHaut": '<path d="M4 10l4-4 4 4" fill="none" stroke="{ink}" stroke-width="1.8" '
                  'stroke-linecap="round" stroke-linejoin="round"/>',
    "FlecheDroite": '<path d="M6 4l4 4-4 4" fill="none" stroke="{ink}" stroke-width="1.8" '
                    'stroke-linecap="round" stroke-linejoin="round"/>',
    "Coche": '<path d="M3.5 8.5l3 3 6-7" fill="none" stroke="#ffffff" stroke-width="2.2" '
             'stroke-linecap="round" stroke-linejoin="round"/>',
}


def ecrire(chemin, taille, corps):
    with open(chemin, "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (taille, taille, taille, taille) + corps + '</svg>\n')


def main():
    ici = os.path.dirname(os.path.abspath(__file__))
    for jeu, palette in PALETTES.items():
        dossier = os.path.join(ici, "theme", jeu)
        os.makedirs(dossier, exist_ok=True)
        for nom, corps in MARQUES.items():
            ecrire(os.path.join(dossier, nom + ".svg"), 16, corps.format(**palette))
    for jeu, palette in PALETTES.items():
        dossier = os.path.join(ici, jeu)
        os.makedirs(dossier, exist_ok=True)
        for nom, corps in ICONES.items():
            ecrire(os.path.join(dossier, nom + ".svg"), 32, corps.format(**palette))


if __name__ == "__main__":
    main()
