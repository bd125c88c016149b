#!/usr/bin/env python3
"""Writes the themes (Qt style sheets) of resources/styles from one sheet and three palettes.

The sheet covers every kind of control the windows use, so a palette is all a theme needs;
the Diamond theme adds its gradients through the palette's gradient slots.
Run:  python3 resources/generer_styles.py
"""
import os

FEUILLE = """/* Quantelio 2 - thème « {titre} » */

/* Base */
QWidget {{
    color: {texte};
    font-size: 10pt;
    selection-background-color: {selection};
    selection-color: {selection_texte};
}}
QWidget:disabled {{
    color: {desactive};
}}
QMainWindow, QDialog, QMessageBox, QFileDialog, QPrintPreviewDialog {{
    background: {fond_fenetre};
}}
QMainWindow::separator {{
    background: {bord};
    width: 1px;
    height: 1px;
}}
QLabel {{
    background: transparent;
}}
QLabel:disabled {{
    color: {desactive};
}}
QToolTip {{
    background: {infobulle};
    color: {infobulle_texte};
    border: 1px solid {bord_fort};
    border-radius: 4px;
    padding: 4px 6px;
}}

/* Menus */
QMenuBar {{
    background: {barre};
    border-bottom: 1px solid {bord};
    padding: 2px 4px;
}}
QMenuBar::item {{
    background: transparent;
    color: {barre_menu_texte};
    padding: 5px 10px;
    border-radius: 4px;
}}
QMenuBar::item:selected {{
    background: {barre_menu_survol};
}}
QMenuBar::item:pressed {{
    background: {selection};
    color: {selection_texte};
}}
QMenu {{
    background: {menu};
    border: 1px solid {bord_fort};
    border-radius: 6px;
    padding: 5px;
}}
QMenu::item {{
    padding: 6px 28px 6px 26px;
    border-radius: 4px;
    background: transparent;
}}
QMenu::item:selected {{
    background: {selection};
    color: {selection_texte};
}}
QMenu::item:disabled {{
    color: {desactive};
}}
QMenu::separator {{
    height: 1px;
    background: {bord};
    margin: 4px 8px;
}}
QMenu::icon {{
    padding-left: 6px;
}}

/* Toolbar */
QToolBar {{
    background: {barre_outils};
    border: none;
    border-bottom: 1px solid {bord};
    padding: 4px;
    spacing: 4px;
}}
QToolBar::separator {{
    background: {bord};
    width: 1px;
    margin: 4px 6px;
}}
QToolButton {{
    background: transparent;
    border: 1px solid transparent;
    border-radius: 6px;
    padding: 4px 6px;
}}
QToolButton:hover {{
    background: {survol};
    border-color: {bord};
}}
QToolButton:pressed, QToolButton:checked {{
    background: {enfonce};
    border-color: {accent};
}}
QToolButton:disabled {{
    color: {bouton_desactive_texte};
    background: transparent;
    border-color: transparent;
}}
QToolButton::menu-indicator {{
    image: url(:/images/theme/{jeu}/FlecheBas.svg);
    width: 10px;
}}

/* The main window's own toolbar row */
QWidget#ToolBar {{
    background: {barre_outils};
    border-bottom: 1px solid {bord};
}}

/* Tabs */
QTabWidget::pane {{
    background: {panneau};
    border: 1px solid {bord};
    border-radius: 6px;
    top: -1px;
}}
QTabBar {{
    background: transparent;
}}
QTabBar::tab {{
    background: {onglet};
    color: {texte_second};
    border: 1px solid {bord};
    border-bottom: none;
    border-top-left-radius: 6px;
    border-top-right-radius: 6px;
    padding: 7px 20px;
    margin-right: 3px;
    min-width: 80px;
}}
QTabBar::tab:hover {{
    background: {survol};
    color: {texte};
}}
QTabBar::tab:selected {{
    background: {onglet_actif};
    color: {texte};
    border-top: 3px solid {accent};
    font-weight: bold;
}}
QTabBar::tab:disabled {{
    color: {desactive};
}}

/* Panels, group boxes, frames */
QGroupBox {{
    background: {panneau_doux};
    border: 1px solid {bord};
    border-radius: 6px;
    margin-top: 14px;
    padding: 10px 8px 8px 8px;
}}
QGroupBox::title {{
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 10px;
    padding: 0 6px;
    color: {accent_texte_fond};
    font-weight: bold;
}}
QFrame[frameShape="1"], QFrame[frameShape="2"], QFrame[frameShape="6"] {{
    border: 1px solid {bord};
    border-radius: 4px;
}}
QFrame[frameShape="4"] {{
    border: none;
    background: {bord_fort};
    max-height: 1px;
}}
QFrame[frameShape="5"] {{
    border: none;
    background: {bord_fort};
    max-width: 1px;
    margin: 6px 4px;
}}
QScrollArea {{
    background: {panneau};
    border: 1px solid {bord};
    border-radius: 4px;
}}
QScrollArea > QWidget > QWidget {{
    background: transparent;
}}
QSplitter::handle {{
    background: {bord};
}}
QSplitter::handle:horizontal {{
    width: 3px;
}}
QSplitter::handle:vertical {{
    height: 3px;
}}
QSplitter::handle:hover {{
    background: {accent};
}}

/* Trees and lists */
QTreeView, QTreeWidget, QListView, QListWidget, QTableView, QTableWidget {{
    background: {saisie};
    alternate-background-color: {alterne};
    border: 1px solid {bord};
    border-radius: 4px;
    outline: none;
}}
QTreeView::item, QListView::item {{
    padding: 3px 4px;
    border: none;
}}
QTreeView::item:hover, QListView::item:hover, QTableView::item:hover {{
    background: {survol};
}}
QTreeView::item:selected, QListView::item:selected, QTableView::item:selected {{
    background: {selection};
    color: {selection_texte};
}}
QTreeView::item:selected:!active, QListView::item:selected:!active {{
    background: {selection_inactive};
    color: {texte};
}}
QTreeView::branch {{
    background: transparent;
}}
QTreeView::branch:has-children:!has-siblings:closed,
QTreeView::branch:closed:has-children:has-siblings {{
    image: url(:/images/theme/{jeu}/FlecheDroite.svg);
}}
QTreeView::branch:open:has-children:!has-siblings,
QTreeView::branch:open:has-children:has-siblings {{
    image: url(:/images/theme/{jeu}/FlecheBas.svg);
}}
QHeaderView {{
    background: {entete};
    border: none;
}}
QHeaderView::section {{
    background: {entete};
    color: {texte};
    border: none;
    border-right: 1px solid {bord};
    border-bottom: 1px solid {bord};
    padding: 5px 8px;
    font-weight: bold;
}}
QTableCornerButton::section {{
    background: {entete};
    border: none;
}}

/* Check boxes (also the switches and the ticks of list boxes) */
QCheckBox, QRadioButton {{
    background: transparent;
    spacing: 8px;
}}
QCheckBox::indicator, QListView::indicator, QTreeView::indicator, QGroupBox::indicator {{
    width: 16px;
    height: 16px;
    border: 1px solid {bord_fort};
    border-radius: 4px;
    background: {saisie};
}}
QCheckBox::indicator:hover, QListView::indicator:hover, QTreeView::indicator:hover {{
    border-color: {accent};
}}
QCheckBox::indicator:checked, QListView::indicator:checked, QTreeView::indicator:checked,
QGroupBox::indicator:checked {{
    background: {accent};
    border-color: {accent};
    image: url(:/images/theme/{jeu}/Coche.svg);
}}
QCheckBox::indicator:disabled, QListView::indicator:disabled, QTreeView::indicator:disabled {{
    background: {panneau_doux};
    border-color: {bord};
}}
QCheckBox::indicator:checked:disabled, QListView::indicator:checked:disabled,
QTreeView::indicator:checked:disabled {{
    background: {desactive};
    border-color: {desactive};
}}
QRadioButton::indicator {{
    width: 14px;
    height: 14px;
    border: 1px solid {bord_fort};
    border-radius: 8px;
    background: {saisie};
}}
QRadioButton::indicator:checked {{
    border: 4px solid {accent};
    background: {saisie};
}}

/* Edits */
QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox, QComboBox {{
    background: {saisie};
    color: {texte};
    border: 1px solid {bord_fort};
    border-radius: 4px;
    padding: 4px 6px;
}}
QLineEdit:hover, QPlainTextEdit:hover, QTextEdit:hover, QAbstractSpinBox:hover, QComboBox:hover {{
    border-color: {accent_doux};
}}
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus, QComboBox:focus {{
    border: 1px solid {accent};
    background: {saisie_focus};
}}
QLineEdit:disabled, QPlainTextEdit:disabled, QTextEdit:disabled, QAbstractSpinBox:disabled,
QComboBox:disabled {{
    background: {panneau_doux};
    color: {desactive};
    border-color: {bord};
}}
QLineEdit:read-only, QPlainTextEdit[readOnly="true"], QTextEdit[readOnly="true"] {{
    background: {panneau_doux};
}}
QLineEdit[erreur="true"] {{
    border: 1px solid {erreur};
    color: {erreur};
}}
QAbstractSpinBox {{
    padding-right: 20px;
}}
QAbstractSpinBox QLineEdit, QComboBox QLineEdit {{
    border: none;
    background: transparent;
    padding: 0;
}}
QSpinBox::up-button, QSpinBox::down-button, QDoubleSpinBox::up-button, QDoubleSpinBox::down-button {{
    subcontrol-origin: border;
    width: 18px;
    border: 1px solid {bord_fort};
    background: {bouton};
}}
QSpinBox::up-button, QDoubleSpinBox::up-button {{
    subcontrol-position: top right;
    border-top-right-radius: 4px;
}}
QSpinBox::down-button, QDoubleSpinBox::down-button {{
    subcontrol-position: bottom right;
    border-bottom-right-radius: 4px;
}}
QSpinBox::up-button:hover, QSpinBox::down-button:hover, QDoubleSpinBox::up-button:hover,
QDoubleSpinBox::down-button:hover {{
    background: {survol};
}}
QSpinBox::up-arrow, QDoubleSpinBox::up-arrow {{
    image: url(:/images/theme/{jeu}/FlecheHaut.svg);
    width: 10px;
    height: 10px;
}}
QSpinBox::down-arrow, QDoubleSpinBox::down-arrow {{
    image: url(:/images/theme/{jeu}/FlecheBas.svg);
    width: 10px;
    height: 10px;
}}
QDateEdit::drop-down {{
    subcontrol-origin: padding;
    subcontrol-position: top right;
    width: 20px;
    border-left: 1px solid {bord};
}}
QDateEdit::down-arrow {{
    image: url(:/images/theme/{jeu}/FlecheBas.svg);
    width: 12px;
    height: 12px;
}}
QComboBox {{
    padding-right: 24px;
}}
QComboBox::drop-down {{
    subcontrol-origin: padding;
    subcontrol-position: top right;
    width: 22px;
    border: none;
    border-left: 1px solid {bord};
}}
QComboBox::down-arrow {{
    image: url(:/images/theme/{jeu}/FlecheBas.svg);
    width: 12px;
    height: 12px;
}}
QComboBox QAbstractItemView {{
    background: {menu};
    border: 1px solid {bord_fort};
    selection-background-color: {selection};
    selection-color: {selection_texte};
    outline: none;
    padding: 2px;
}}

/* Calendar of the date edits */
QCalendarWidget QWidget {{
    alternate-background-color: {alterne};
}}
QCalendarWidget QWidget#qt_calendar_navigationbar {{
    background: {accent};
}}
QCalendarWidget QToolButton {{
    color: {accent_sur};
    font-weight: bold;
    padding: 4px 8px;
}}
QCalendarWidget QToolButton:hover {{
    background: {accent_doux};
}}
QCalendarWidget QMenu {{
    color: {texte};
}}
QCalendarWidget QSpinBox {{
    background: {saisie};
    color: {texte};
}}
QCalendarWidget QAbstractItemView {{
    background: {saisie};
    color: {texte};
    selection-background-color: {accent};
    selection-color: {accent_sur};
    border: none;
}}
QCalendarWidget QAbstractItemView:disabled {{
    color: {desactive};
}}

/* Buttons */
QPushButton {{
    background: {bouton};
    color: {bouton_texte};
    border: 1px solid {bouton_bord};
    border-radius: 6px;
    padding: 6px 16px;
    min-height: 20px;
}}
QPushButton:hover {{
    background: {bouton_survol};
    border-color: {accent_doux};
}}
QPushButton:pressed {{
    background: {enfonce};
}}
QPushButton:default {{
    border: 2px solid {accent};
}}
QPushButton:focus {{
    border-color: {accent};
}}
QPushButton:checked {{
    background: {accent};
    color: {accent_sur};
}}
QPushButton:disabled, QPushButton:default:disabled, QPushButton:checked:disabled {{
    background: {bouton_desactive};
    color: {bouton_desactive_texte};
    border: 1px solid {bouton_desactive_bord};
}}
QDialogButtonBox QPushButton {{
    min-width: 90px;
}}

/* Progress bar, scroll bars, sliders */
QProgressBar {{
    background: {panneau_doux};
    border: 1px solid {bord};
    border-radius: 5px;
    text-align: center;
    min-height: 10px;
}}
QProgressBar::chunk {{
    background: {accent};
    border-radius: 4px;
}}
QScrollBar:vertical {{
    background: transparent;
    width: 12px;
    margin: 0;
}}
QScrollBar:horizontal {{
    background: transparent;
    height: 12px;
    margin: 0;
}}
QScrollBar::handle:vertical {{
    background: {barre_defil};
    min-height: 28px;
    border-radius: 4px;
    margin: 2px;
}}
QScrollBar::handle:horizontal {{
    background: {barre_defil};
    min-width: 28px;
    border-radius: 4px;
    margin: 2px;
}}
QScrollBar::handle:hover {{
    background: {accent_doux};
}}
QScrollBar::add-line, QScrollBar::sub-line {{
    width: 0;
    height: 0;
}}
QScrollBar::add-page, QScrollBar::sub-page {{
    background: transparent;
}}

/* Status bar */
QStatusBar {{
    background: {barre_etat};
    color: {barre_etat_texte};
    border-top: 1px solid {bord};
}}
QStatusBar QLabel {{
    color: {barre_etat_texte};
    background: transparent;
    padding: 1px 6px;
}}
QFrame#StatusBar {{
    background: {barre_etat};
    border: none;
    border-top: 1px solid {bord};
}}
QFrame#StatusBar QLabel {{
    color: {barre_etat_texte};
    background: transparent;
}}
QStatusBar::item {{
    border: none;
}}
QSizeGrip {{
    width: 12px;
    height: 12px;
}}

/* Message dialog */
QDialog#FormDialogue QLabel#LbTextMessage {{
    font-size: 11pt;
}}

/* Results: totals shown in larger type */
QLabel[role="total"] {{
    font-weight: bold;
    color: {accent_texte_fond};
}}

/* Report preview */
QPrintPreviewDialog QToolBar {{
    background: {barre_outils};
}}
QPrintPreviewWidget, QPrintPreviewDialog QGraphicsView {{
    background: {fond_apercu};
    border: none;
}}
"""

PALETTES = {
    "Light": dict(
        titre="Light", jeu="C",
        texte="#1f2a37", texte_second="#5a6778", desactive="#a3adba",
        fond_fenetre="#f3f5f8", panneau="#ffffff", panneau_doux="#f0f3f7",
        saisie="#ffffff", saisie_focus="#ffffff", alterne="#f6f8fb",
        bord="#d6dce4", bord_fort="#b9c2ce",
        accent="#2f6fd0", accent_doux="#8fb2e8", accent_sur="#ffffff", accent_texte_fond="#245aab",
        selection="#2f6fd0", selection_texte="#ffffff", selection_inactive="#d9e5f7",
        survol="#e7eef9", enfonce="#d4e2f6",
        barre="#ffffff", barre_outils="#ffffff", menu="#ffffff",
        barre_menu_texte="#1f2a37", barre_menu_survol="#e7eef9", onglet_actif="#ffffff",
        onglet="#e8ecf1", entete="#eef1f5",
        bouton="#ffffff", bouton_bas="#f3f5f8", bouton_survol="#f2f6fc", bouton_texte="#1f2a37",
        bouton_bord="#b9c2ce",
        bouton_desactive="#eceff3", bouton_desactive_bord="#dde2e9", bouton_desactive_texte="#a3adba",
        barre_defil="#c5cdd8", barre_etat="#eef1f5", barre_etat_texte="#3d4a5a",
        infobulle="#2b3542", infobulle_texte="#ffffff", erreur="#c62828", fond_apercu="#8e99a8",
    ),
    "Diamond": dict(
        titre="Diamond", jeu="C",
        texte="#18243a", texte_second="#52627d", desactive="#a4b0c4",
        fond_fenetre="qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #eef4fb, stop:1 #e3ecf7)",
        panneau="#fbfdff", panneau_doux="#eef3fa",
        saisie="#ffffff", saisie_focus="#f7fbff", alterne="#f3f7fc",
        bord="#c9d6e8", bord_fort="#a9bcd6",
        accent="#1f8fb8", accent_doux="#86c6df", accent_sur="#ffffff", accent_texte_fond="#1a6f92",
        selection="qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2aa5cf, stop:1 #1b7fa8)",
        selection_texte="#ffffff", selection_inactive="#d3e9f3",
        survol="#e2f1f8", enfonce="#c9e4f0",
        barre="qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #14305c, stop:.55 #22508a, stop:1 #2c6aa6)",
        barre_menu_texte="#ffffff", barre_menu_survol="rgba(255, 255, 255, 40)",
        onglet_actif="qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3f3fa, stop:.4 #fbfdff, stop:1 #fbfdff)",
        barre_outils="qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f9fbfe, stop:1 #e4edf7)",
        menu="#fbfdff",
        onglet="qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f2f6fb, stop:1 #dfe8f3)",
        entete="qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f7fafd, stop:1 #e4ecf5)",
        bouton="qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:.5 #f1f6fb, stop:1 #dde8f3)",
        bouton_bas="qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e6eef7)",
        bouton_survol="qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d6ecf6)",
        bouton_texte="#18243a", bouton_bord="#a9bcd6",
        bouton_desactive="#e9eef4", bouton_desactive_bord="#d3dbe6", bouton_desactive_texte="#9aa6b8",
        barre_defil="#b8c8dc",
        barre_etat="qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #14305c, stop:.55 #22508a, stop:1 #2c6aa6)",
        barre_etat_texte="#e6f0fb",
        infobulle="#173049", infobulle_texte="#ffffff", erreur="#c62828", fond_apercu="#8496ad",
    ),
    "Dark": dict(
        titre="Dark", jeu="F",
        texte="#e3e8ef", texte_second="#a3aebb", desactive="#67717e",
        fond_fenetre="#1e232a", panneau="#262c34", panneau_doux="#2c333c",
        saisie="#1a1f25", saisie_focus="#1d232a", alterne="#222830",
        bord="#3a434e", bord_fort="#4b5562",
        accent="#4f9cf7", accent_doux="#37699f", accent_sur="#0f1722", accent_texte_fond="#79b4fa",
        selection="#2f6fba", selection_texte="#ffffff", selection_inactive="#34404e",
        survol="#313945", enfonce="#263f5f",
        barre="#22282f", barre_outils="#242a32", menu="#262c34",
        barre_menu_texte="#e3e8ef", barre_menu_survol="#313945", onglet_actif="#262c34",
        onglet="#22282f", entete="#2a3139",
        bouton="#313944", bouton_bas="#2c333c", bouton_survol="#38424e", bouton_texte="#e3e8ef",
        bouton_bord="#4b5562",
        bouton_desactive="#252a31", bouton_desactive_bord="#323942", bouton_desactive_texte="#5c6673",
        barre_defil="#4a5461", barre_etat="#1a1f25", barre_etat_texte="#b8c2ce",
        infobulle="#e3e8ef", infobulle_texte="#1a1f25", erreur="#ff7070", fond_apercu="#14181d",
    ),
}


def main():
    dossier = os.path.join(os.path.dirname(os.path.abspath(__file__)), "styles")
    for nom, palette in PALETTES.items():
        with open(os.path.join(dossier, nom + ".style"), "w", encoding="utf-8", newline="\n") as f:
            f.write(FEUILLE.format(**palette))


if __name__ == "__main__":
    main()
