#include "ExportClasseur.h"

#include "PreparationEtat.h"
#include "common/EcritureFichier.h"
#include "common/Erreurs.h"
#include "common/FichierTexte.h"
#include "document/ClassesToisage.h"
#include "formula/SortieCalcul.h"
#include "formula/TotalLigne.h"
#include "formula/UExpressions.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

const char *const FormatEuro = "#,##0.00\\ [$\xE2\x82\xAC-40C]";

// What one line of the sheet shows for a counted prestation.
struct LignePrestation
{
    const TPrestation *prestation;
    int decimales;
    double quantite;  // rounded to the unit's decimals, as the total counts it
    Currency prixV;   // with the project's percentage, as the reports print it
    Currency total;
};

// One line as the general total counts it (the shared line rule), with the unit price the
// reports print.
LignePrestation lignePrestation(const TToisage &doc, const TPrestation &p)
{
    const int d = doc.RenvoiNbDecimaleUnite(p.Unite);
    return {&p, d, QuantiteComptee(p.Qte, d), PrixVenteMajore(p.PrixV, doc.PourcentProjet()),
            TotalLigneVente(p.Qte, d, p.PrixV, doc.PourcentProjet())};
}

QByteArray utf8(const QString &texte)
{
    return texte.toUtf8();
}

QString cellule(lxw_row_t ligne, lxw_col_t colonne)
{
    return QString(QLatin1Char(char('A' + colonne))) + QString::number(ligne + 1);
}

// VAT of the total in `celluleHt`, rounded to the cent with ties to even as the program does
// (ROUND alone would take ties away from zero): the exact product of the raw amounts is split
// into whole cents and the rest.
QString formuleTva(const QString &celluleHt, Currency taux)
{
    const QString produit =
        QStringLiteral("ROUND(ABS(%1)*10000,0)*%2").arg(celluleHt, QString::number(taux.raw()));
    const QString cents = QStringLiteral("QUOTIENT(%1,100000000)").arg(produit);
    const QString reste = QStringLiteral("MOD(%1,100000000)").arg(produit);
    return QStringLiteral("=SIGN(%1)*(%2+IF(OR(%3>50000000,AND(%3=50000000,ISODD(%2))),1,0))/100")
        .arg(celluleHt, cents, reste);
}

// Widths of the columns, in characters, from what they hold.
class Largeurs
{
public:
    void noter(lxw_col_t colonne, int caracteres)
    {
        if (colonne >= m_largeurs.size())
            m_largeurs.resize(colonne + 1, 0);
        m_largeurs[colonne] = std::max(m_largeurs[colonne], caracteres);
    }
    void noterTexte(lxw_col_t colonne, const QString &texte) { noter(colonne, int(texte.size())); }
    void noterNombre(lxw_col_t colonne, double valeur, int decimales, int suffixe = 0)
    {
        // Digits, decimal mark, thousands separators and a currency suffix.
        const QString t = QString::number(std::fabs(valeur), 'f', std::clamp(decimales, 0, 9));
        const int entiers = int(t.indexOf(QLatin1Char('.')) < 0 ? t.size() : t.indexOf(QLatin1Char('.')));
        noter(colonne, int(t.size()) + (entiers - 1) / 3 + (valeur < 0 ? 1 : 0) + suffixe);
    }
    void appliquer(lxw_worksheet *feuille) const
    {
        for (lxw_col_t c = 0; c < m_largeurs.size(); ++c)
            worksheet_set_column(feuille, c, c, std::min(m_largeurs[c] + 2, 80) * 1.1, nullptr);
    }

private:
    std::vector<int> m_largeurs;
};

class Redacteur
{
public:
    Redacteur(const TToisage &doc, lxw_workbook *classeur) : m_doc(doc), m_classeur(classeur)
    {
        m_gras = workbook_add_format(classeur);
        format_set_bold(m_gras);
        m_euro = workbook_add_format(classeur);
        format_set_num_format(m_euro, FormatEuro);
        m_euroGras = workbook_add_format(classeur);
        format_set_num_format(m_euroGras, FormatEuro);
        format_set_bold(m_euroGras);
    }

    void metre()
    {
        lxw_worksheet *f = workbook_add_worksheet(m_classeur, "Métré");
        Largeurs largeurs;
        entete(f, largeurs,
               {QStringLiteral("Section"), QStringLiteral("Id"), QStringLiteral("Texte"), QStringLiteral("Unité"),
                QStringLiteral("Quantité"), QStringLiteral("Prix de vente"), QStringLiteral("Prix de revient"),
                QStringLiteral("Total HT")});
        lxw_row_t ligne = 1;
        Currency ht;
        for (const TRubriquePrestation *rubrique : m_doc.ListRubPres) {
            std::vector<LignePrestation> lignes;
            for (const TPrestation *p : rubrique->ListPrestation)
                if (p->ACompter)
                    lignes.push_back(lignePrestation(m_doc, *p));
            if (lignes.empty())
                continue;
            const lxw_row_t ligneRubrique = ligne++;
            Currency sousTotal;
            for (const LignePrestation &l : lignes) {
                prestation(f, largeurs, ligne++, l);
                sousTotal += l.total;
            }
            worksheet_set_row(f, ligneRubrique, LXW_DEF_ROW_HEIGHT, m_gras);
            texte(f, largeurs, ligneRubrique, 0, rubrique->Texte, m_gras);
            // SUBTOTAL leaves out the other SUBTOTAL cells of its range: the general total
            // below sums the prestation lines only, whatever the number of sections.
            formule(f, largeurs, ligneRubrique, 7,
                    QStringLiteral("=SUBTOTAL(9,%1:%2)").arg(cellule(ligneRubrique + 1, 7), cellule(ligne - 1, 7)),
                    sousTotal, m_euroGras);
            ht += sousTotal;
        }

        // One empty row keeps the totals' range valid when nothing is counted.
        const lxw_row_t ligneHt = ligne + 1;
        const Currency tva = TvaDuTotal(ht, m_doc.TvaProjet());
        texte(f, largeurs, ligneHt, 2, QStringLiteral("Total HT"), m_gras);
        formule(f, largeurs, ligneHt, 7, QStringLiteral("=SUBTOTAL(9,%1:%2)").arg(cellule(1, 7), cellule(ligne, 7)), ht,
                m_euroGras);
        texte(f, largeurs, ligneHt + 1, 2, QStringLiteral("TVA (%1 %)").arg(TexteTauxTVA(m_doc.TvaProjet())), m_gras);
        formule(f, largeurs, ligneHt + 1, 7, formuleTva(cellule(ligneHt, 7), m_doc.TvaProjet()), tva, m_euroGras);
        texte(f, largeurs, ligneHt + 2, 2, QStringLiteral("Total TTC"), m_gras);
        formule(f, largeurs, ligneHt + 2, 7,
                QStringLiteral("=%1+%2").arg(cellule(ligneHt, 7), cellule(ligneHt + 1, 7)), ht + tva, m_euroGras);
        worksheet_freeze_panes(f, 1, 0);
        largeurs.appliquer(f);
    }

    void decomptes()
    {
        lxw_worksheet *f = workbook_add_worksheet(m_classeur, "Décomptes");
        Largeurs largeurs;
        entete(f, largeurs,
               {QStringLiteral("Id"), QStringLiteral("Prestation"), QStringLiteral("Localisation"),
                QStringLiteral("Formule"), QStringLiteral("Quantité"), QStringLiteral("Unité")});
        lxw_row_t ligne = 1;
        for (const TRubriquePrestation *rubrique : m_doc.ListRubPres) {
            for (const TPrestation *p : rubrique->ListPrestation) {
                if (!p->ACompter)
                    continue;
                const int d = m_doc.RenvoiNbDecimaleUnite(p->Unite);
                for (const TDecompte *dec : p->ListDecompte) {
                    nombre(f, largeurs, ligne, 0, p->Id, 0, nullptr);
                    texte(f, largeurs, ligne, 1, p->Texte, nullptr);
                    texte(f, largeurs, ligne, 2, dec->Localisation, nullptr);
                    texte(f, largeurs, ligne, 3, dec->Decompte, nullptr);
                    nombre(f, largeurs, ligne, 4, dec->Qte.toDouble(), d, formatQuantite(d));
                    texte(f, largeurs, ligne, 5, p->Unite, nullptr);
                    ++ligne;
                }
            }
        }
        worksheet_freeze_panes(f, 1, 0);
        largeurs.appliquer(f);
    }

    // The first failure of a cell write, kept to be reported once the workbook is closed.
    lxw_error erreur() const { return m_erreur; }

private:
    void prestation(lxw_worksheet *f, Largeurs &largeurs, lxw_row_t ligne, const LignePrestation &l)
    {
        const TPrestation &p = *l.prestation;
        nombre(f, largeurs, ligne, 1, p.Id, 0, nullptr);
        texte(f, largeurs, ligne, 2, p.Texte, nullptr);
        texte(f, largeurs, ligne, 3, p.Unite, nullptr);
        nombre(f, largeurs, ligne, 4, l.quantite, l.decimales, formatQuantite(l.decimales));
        nombre(f, largeurs, ligne, 5, l.prixV.toDouble(), 2, m_euro, 2);
        nombre(f, largeurs, ligne, 6, p.PrixR.toDouble(), 2, m_euro, 2);
        nombre(f, largeurs, ligne, 7, l.total.toDouble(), 2, m_euro, 2);
    }

    void entete(lxw_worksheet *f, Largeurs &largeurs, const QStringList &titres)
    {
        worksheet_set_row(f, 0, LXW_DEF_ROW_HEIGHT, m_gras);
        for (lxw_col_t c = 0; c < titres.size(); ++c)
            texte(f, largeurs, 0, c, titres.at(c), m_gras);
    }

    void texte(lxw_worksheet *f, Largeurs &largeurs, lxw_row_t ligne, lxw_col_t colonne, const QString &valeur,
               lxw_format *format)
    {
        // A text is always written as a text: one starting with "=" never becomes a formula.
        noter(worksheet_write_string(f, ligne, colonne, utf8(valeur).constData(), format));
        largeurs.noterTexte(colonne, valeur);
    }

    void nombre(lxw_worksheet *f, Largeurs &largeurs, lxw_row_t ligne, lxw_col_t colonne, double valeur, int decimales,
                lxw_format *format, int suffixe = 0)
    {
        noter(worksheet_write_number(f, ligne, colonne, valeur, format));
        largeurs.noterNombre(colonne, valeur, decimales, suffixe);
    }

    void formule(lxw_worksheet *f, Largeurs &largeurs, lxw_row_t ligne, lxw_col_t colonne, const QString &texteFormule,
                 Currency valeur, lxw_format *format)
    {
        noter(worksheet_write_formula_num(f, ligne, colonne, utf8(texteFormule).constData(), format,
                                          valeur.toDouble()));
        largeurs.noterNombre(colonne, valeur.toDouble(), 2, 2);
    }

    lxw_format *formatQuantite(int decimales)
    {
        decimales = std::clamp(decimales, 0, 9);
        auto trouve = m_quantites.find(decimales);
        if (trouve != m_quantites.end())
            return trouve->second;
        lxw_format *format = workbook_add_format(m_classeur);
        const QByteArray code = decimales == 0 ? QByteArray("#,##0")
                                               : QByteArray("#,##0.") + QByteArray(decimales, '0');
        format_set_num_format(format, code.constData());
        m_quantites.emplace(decimales, format);
        return format;
    }

    void noter(lxw_error e)
    {
        if (e != LXW_NO_ERROR && m_erreur == LXW_NO_ERROR)
            m_erreur = e;
    }

    const TToisage &m_doc;
    lxw_workbook *m_classeur;
    lxw_format *m_gras;
    lxw_format *m_euro;
    lxw_format *m_euroGras;
    std::map<int, lxw_format *> m_quantites;
    lxw_error m_erreur = LXW_NO_ERROR;
};

[[noreturn]] void echec(const QString &chemin, const QString &cause = QString())
{
    QString message = QStringLiteral("Le classeur « %1 » n'a pas pu être écrit").arg(QDir::toNativeSeparators(chemin));
    throw ErreurFichier(cause.isEmpty() ? message + QLatin1Char('.') : message + QStringLiteral(" : ") + cause + QLatin1Char('.'));
}

// The library's own words are English and name its internals: the user reads the cause.
QString causeClasseur(lxw_error erreur, const QString &dossierTemporaire)
{
    switch (erreur) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("mémoire insuffisante");
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QStringLiteral("le dossier temporaire « %1 » est plein ou inaccessible")
            .arg(QDir::toNativeSeparators(dossierTemporaire));
    default:
        return QString();
    }
}

} // namespace

bool EstCheminClasseur(const QString &chemin)
{
    return QFileInfo(chemin).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0;
}

void EcrireClasseur(const TToisage &document, const QString &chemin)
{
    // The library writes to a path of its own: a private folder, whose result is then
    // published through the program's one checked write.
    QTemporaryDir dossier;
    if (!dossier.isValid())
        echec(chemin, causeClasseur(LXW_ERROR_CREATING_TMPFILE, QDir::tempPath()));
    const QByteArray temporaire = QDir::toNativeSeparators(dossier.filePath(QStringLiteral("classeur.xlsx"))).toUtf8();
    QByteArray dossierTravail = QDir::toNativeSeparators(dossier.path()).toUtf8();
    lxw_workbook_options options{};
    options.tmpdir = dossierTravail.data();
    lxw_workbook *classeur = workbook_new_opt(temporaire.constData(), &options);
    if (!classeur)
        echec(chemin, causeClasseur(LXW_ERROR_CREATING_TMPFILE, QDir::tempPath()));

    const QByteArray titre = utf8(QFileInfo(NomEtatPourChemin(document.Chemin())).completeBaseName());
    const QByteArray sujet = utf8(document.TitreImpression().trimmed());
    QByteArray auteur = QByteArrayLiteral("Quantelio 2");
    lxw_doc_properties proprietes{};
    proprietes.title = const_cast<char *>(titre.constData());
    proprietes.subject = const_cast<char *>(sujet.constData());
    proprietes.author = auteur.data();
    workbook_set_properties(classeur, &proprietes);

    Redacteur redacteur(document, classeur);
    redacteur.metre();
    redacteur.decomptes();
    const lxw_error fermeture = workbook_close(classeur);
    if (redacteur.erreur() != LXW_NO_ERROR || fermeture != LXW_NO_ERROR)
        echec(chemin, causeClasseur(fermeture != LXW_NO_ERROR ? fermeture : redacteur.erreur(), QDir::tempPath()));
    EcrireFichier(chemin, LireFichier(QString::fromUtf8(temporaire)));
}
