#!/usr/bin/python3
"""Reads a workbook back with openpyxl and prints it as JSON for the export tests.

For every sheet: each non-empty cell (value or formula, cached value, number format, bold),
the frozen cell, the column widths and the bold rows. Every formula is also computed here by
a small evaluator of the few functions the export writes, so the tests check that the formulas
give the program's figures and not only that the cached values do.
"""
import json
import math
import re
import sys
import zipfile
from decimal import ROUND_HALF_UP, Decimal

import openpyxl
from openpyxl.utils import column_index_from_string, get_column_letter


def arrondi(x, n):
    # A spreadsheet's ROUND: on the number as it shows to 15 significant digits, halves away
    # from zero (20.025 held as 20.02499999... still gives 20.03).
    d = Decimal(format(x, ".15g")).quantize(Decimal(1).scaleb(-int(n)), rounding=ROUND_HALF_UP)
    return float(d)


class Evaluateur:
    def __init__(self, feuille):
        self.feuille = feuille
        self.calcules = {}

    def valeur(self, ref):
        if ref in self.calcules:
            return self.calcules[ref]
        v = self.feuille[ref].value
        if isinstance(v, str) and v.startswith("="):
            v = self.formule(v)
        elif v is None:
            v = 0.0
        self.calcules[ref] = v
        return v

    def sous_total(self, debut, fin):
        # SUBTOTAL(9, ...) leaves out the cells that are themselves SUBTOTALs.
        c1, l1 = re.match(r"([A-Z]+)(\d+)", debut).groups()
        c2, l2 = re.match(r"([A-Z]+)(\d+)", fin).groups()
        total = 0.0
        for col in range(column_index_from_string(c1), column_index_from_string(c2) + 1):
            for ligne in range(int(l1), int(l2) + 1):
                ref = get_column_letter(col) + str(ligne)
                v = self.feuille[ref].value
                if isinstance(v, str) and v.upper().startswith("=SUBTOTAL("):
                    continue
                if isinstance(v, (int, float)) or (isinstance(v, str) and v.startswith("=")):
                    total += self.valeur(ref)
        return total

    def formule(self, texte):
        e = texte[1:]
        e = re.sub(r"SUBTOTAL\(9,([A-Z]+\d+):([A-Z]+\d+)\)", r'sous_total("\1","\2")', e)
        e = re.sub(r'(?<![A-Za-z"])([A-Z]{1,3}\d+)(?![\d"(])', r'cel("\1")', e)
        e = re.sub(r"(?<![<>=!])=(?!=)", "==", e)
        fonctions = {
            "sous_total": self.sous_total,
            "cel": self.valeur,
            "SIGN": lambda x: (x > 0) - (x < 0),
            "ABS": abs,
            "ROUND": arrondi,
            "QUOTIENT": lambda a, b: float(math.trunc(a / b)),
            "MOD": lambda a, b: a - b * math.floor(a / b),
            "ISODD": lambda x: int(math.trunc(x)) % 2 == 1,
            "IF": lambda c, a, b: a if c else b,
            "OR": lambda *a: any(a),
            "AND": lambda *a: all(a),
        }
        return float(eval(e, {"__builtins__": {}}, fonctions))


def bruit(chemin):
    """The stored number texts longer than the shortest form of their value (9.800000000000001)."""
    trouves = []
    with zipfile.ZipFile(chemin) as z:
        for nom in z.namelist():
            if not (nom.startswith("xl/worksheets/") and nom.endswith(".xml")):
                continue
            xml = z.read(nom).decode("utf-8")
            for attributs, valeur in re.findall(r"<c ([^>]*?)>(?:<f>[^<]*</f>)?<v>([^<]*)</v>", xml):
                t = re.search(r' t="([^"]*)"', " " + attributs)
                if t and t.group(1) != "n":
                    continue
                court = repr(float(valeur))
                if court.endswith(".0"):
                    court = court[:-2]
                if len(valeur) > len(court):
                    trouves.append(valeur)
    return trouves


def main():
    chemin = sys.argv[1]
    formules = openpyxl.load_workbook(chemin)
    valeurs = openpyxl.load_workbook(chemin, data_only=True)
    p = formules.properties
    sortie = {
        "proprietes": {"titre": p.title, "auteur": p.creator, "sujet": p.subject},
        "feuilles": [],
        "bruit": bruit(chemin),
    }
    for feuille in formules.worksheets:
        cache = valeurs[feuille.title]
        evaluateur = Evaluateur(feuille)
        cellules = []
        for ligne in feuille.iter_rows():
            for c in ligne:
                if c.value is None:
                    continue
                cellule = {
                    "ref": c.coordinate,
                    "ligne": c.row,
                    "colonne": c.column,
                    "valeur": c.value,
                    "format": c.number_format,
                    "gras": bool(c.font and c.font.b),
                }
                if isinstance(c.value, str) and c.value.startswith("=") and c.data_type == "f":
                    cellule["formule"] = c.value
                    cellule["cache"] = cache[c.coordinate].value
                    cellule["calcul"] = evaluateur.valeur(c.coordinate)
                cellules.append(cellule)
        largeurs = {}
        for lettre, dimension in feuille.column_dimensions.items():
            if dimension.width:
                largeurs[lettre] = dimension.width
        sortie["feuilles"].append({
            "nom": feuille.title,
            "gel": feuille.freeze_panes,
            "cellules": cellules,
            "largeurs": largeurs,
        })
    json.dump(sortie, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
