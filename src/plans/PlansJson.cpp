#include "PlansJson.h"

#include "common/Erreurs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>
#include <iterator>

namespace {

const QString Format = QStringLiteral("quantelio2-plans");

const char *const NomsTypes[] = {"longueur", "perimetre", "surface", "comptage", "murs"};
constexpr int NombreTypes = int(std::size(NomsTypes));

QJsonArray versJson(const QPointF &p)
{
    return {p.x(), p.y()};
}

QJsonArray versJson(const TPolyligne &points)
{
    QJsonArray tableau;
    for (const QPointF &p : points)
        tableau.append(versJson(p));
    return tableau;
}

QJsonObject versJson(const TEchellePage &e)
{
    QJsonObject o;
    switch (e.Mode) {
    case TModeEchelle::Aucune:
        o[u"mode"] = QStringLiteral("aucune");
        break;
    case TModeEchelle::Calibration:
        o[u"mode"] = QStringLiteral("calibration");
        o[u"metresParUnite"] = e.MetresParUnite;
        o[u"a"] = versJson(e.A);
        o[u"b"] = versJson(e.B);
        o[u"longueur"] = e.Longueur;
        break;
    case TModeEchelle::Imprimee:
        o[u"mode"] = QStringLiteral("imprimee");
        o[u"metresParUnite"] = e.MetresParUnite;
        o[u"denominateur"] = e.Denominateur;
        break;
    }
    return o;
}

QJsonObject versJson(const TMesure &m)
{
    QJsonObject o;
    o[u"nom"] = m.Nom;
    o[u"type"] = QString::fromLatin1(NomsTypes[int(m.Type)]);
    o[u"points"] = versJson(m.Points);
    if (m.Type == TTypeMesure::Surface) {
        QJsonArray trous;
        for (const TPolyligne &t : m.Deductions)
            trous.append(versJson(t));
        o[u"deductions"] = trous;
    }
    if (m.Type == TTypeMesure::Murs) {
        o[u"hauteur"] = m.Hauteur;
        QJsonArray ouvertures;
        for (const QSizeF &t : m.Ouvertures)
            ouvertures.append(QJsonArray{t.width(), t.height()});
        o[u"ouvertures"] = ouvertures;
    }
    o[u"valeur"] = m.Valeur;
    o[u"couleur"] = m.Couleur;
    if (m.Lien.Rubrique >= 0 && m.Lien.Minute >= 0 && !m.Lien.Code.isEmpty()) {
        QJsonObject lien;
        lien[u"rubrique"] = m.Lien.Rubrique;
        lien[u"minute"] = m.Lien.Minute;
        lien[u"texte"] = m.Lien.Texte;
        lien[u"localisation"] = m.Lien.Localisation;
        lien[u"code"] = m.Lien.Code;
        o[u"minute"] = lien;
    }
    return o;
}

// Reading: every failure names where it is, e.g. « plans[0].pages[1].mesures[2].points ».
class Lecteur
{
public:
    [[noreturn]] static void refuser(const QString &raison)
    {
        throw ErreurFichier(QStringLiteral("plans.json endommagé : ") + raison);
    }

    static QJsonValue membre(const QJsonObject &o, const QString &cle, const QString &ou)
    {
        const QJsonValue v = o.value(cle);
        if (v.isUndefined())
            refuser(QStringLiteral("« %1 » manque dans %2").arg(cle, ou));
        return v;
    }
    static QString texte(const QJsonObject &o, const QString &cle, const QString &ou)
    {
        const QJsonValue v = membre(o, cle, ou);
        if (!v.isString())
            refuser(QStringLiteral("%1.%2 n'est pas un texte").arg(ou, cle));
        return v.toString();
    }
    static double nombre(const QJsonValue &v, const QString &ou)
    {
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            refuser(QStringLiteral("%1 n'est pas un nombre").arg(ou));
        return v.toDouble();
    }
    static double nombre(const QJsonObject &o, const QString &cle, const QString &ou)
    {
        return nombre(membre(o, cle, ou), ou + QLatin1Char('.') + cle);
    }
    static int entier(const QJsonObject &o, const QString &cle, const QString &ou)
    {
        const double v = nombre(o, cle, ou);
        if (v != std::floor(v) || v < 0 || v > 1e9)
            refuser(QStringLiteral("%1.%2 n'est pas un entier positif").arg(ou, cle));
        return int(v);
    }
    static QJsonArray tableau(const QJsonValue &v, const QString &ou)
    {
        if (!v.isArray())
            refuser(QStringLiteral("%1 n'est pas une liste").arg(ou));
        return v.toArray();
    }
    static QJsonObject objet(const QJsonValue &v, const QString &ou)
    {
        if (!v.isObject())
            refuser(QStringLiteral("%1 n'est pas un objet").arg(ou));
        return v.toObject();
    }
    static QPointF point(const QJsonValue &v, const QString &ou)
    {
        const QJsonArray xy = tableau(v, ou);
        if (xy.size() != 2)
            refuser(QStringLiteral("%1 n'est pas un point [x, y]").arg(ou));
        return {nombre(xy[0], ou), nombre(xy[1], ou)};
    }
    static TPolyligne points(const QJsonValue &v, const QString &ou)
    {
        TPolyligne liste;
        const QJsonArray t = tableau(v, ou);
        for (qsizetype i = 0; i < t.size(); ++i)
            liste.append(point(t[i], QStringLiteral("%1[%2]").arg(ou).arg(i)));
        return liste;
    }

    static TEchellePage echelle(const QJsonObject &o, const QString &ou)
    {
        const QString mode = texte(o, QStringLiteral("mode"), ou);
        TEchellePage e;
        if (mode == u"aucune")
            return e;
        const double m = nombre(o, QStringLiteral("metresParUnite"), ou);
        if (!(m > 0))
            refuser(QStringLiteral("%1.metresParUnite n'est pas positif").arg(ou));
        e.MetresParUnite = m;
        if (mode == u"calibration") {
            e.Mode = TModeEchelle::Calibration;
            e.A = point(membre(o, QStringLiteral("a"), ou), ou + QStringLiteral(".a"));
            e.B = point(membre(o, QStringLiteral("b"), ou), ou + QStringLiteral(".b"));
            e.Longueur = nombre(o, QStringLiteral("longueur"), ou);
        } else if (mode == u"imprimee") {
            e.Mode = TModeEchelle::Imprimee;
            e.Denominateur = nombre(o, QStringLiteral("denominateur"), ou);
        } else {
            refuser(QStringLiteral("%1.mode « %2 » inconnu").arg(ou, mode));
        }
        return e;
    }

    static TMesure mesure(const QJsonObject &o, const QString &ou)
    {
        TMesure m;
        m.Nom = texte(o, QStringLiteral("nom"), ou);
        const QString type = texte(o, QStringLiteral("type"), ou);
        int k = 0;
        while (k < NombreTypes && type != QLatin1String(NomsTypes[k]))
            ++k;
        if (k == NombreTypes)
            refuser(QStringLiteral("%1.type « %2 » inconnu").arg(ou, type));
        m.Type = TTypeMesure(k);
        m.Points = points(membre(o, QStringLiteral("points"), ou), ou + QStringLiteral(".points"));
        if (o.contains(u"deductions")) {
            const QJsonArray trous = tableau(o.value(u"deductions"), ou + QStringLiteral(".deductions"));
            for (qsizetype i = 0; i < trous.size(); ++i)
                m.Deductions.append(points(trous[i], QStringLiteral("%1.deductions[%2]").arg(ou).arg(i)));
        }
        if (m.Type == TTypeMesure::Murs) {
            m.Hauteur = nombre(o, QStringLiteral("hauteur"), ou);
            const QString ouOuvertures = ou + QStringLiteral(".ouvertures");
            const QJsonArray ouvertures = tableau(membre(o, QStringLiteral("ouvertures"), ou), ouOuvertures);
            for (qsizetype i = 0; i < ouvertures.size(); ++i) {
                const QPointF t = point(ouvertures[i], QStringLiteral("%1[%2]").arg(ouOuvertures).arg(i));
                m.Ouvertures.append(QSizeF(t.x(), t.y()));
            }
        }
        m.Valeur = nombre(o, QStringLiteral("valeur"), ou);
        m.Couleur = texte(o, QStringLiteral("couleur"), ou);
        if (o.contains(u"minute")) {
            const QString ouLien = ou + QStringLiteral(".minute");
            const QJsonObject l = objet(o.value(u"minute"), ouLien);
            m.Lien.Rubrique = entier(l, QStringLiteral("rubrique"), ouLien);
            m.Lien.Minute = entier(l, QStringLiteral("minute"), ouLien);
            m.Lien.Texte = texte(l, QStringLiteral("texte"), ouLien);
            m.Lien.Localisation = texte(l, QStringLiteral("localisation"), ouLien);
            m.Lien.Code = texte(l, QStringLiteral("code"), ouLien);
        }
        return m;
    }

    static TPlan plan(const QJsonObject &o, const QString &ou)
    {
        TPlan p;
        p.Nom = texte(o, QStringLiteral("nom"), ou);
        p.Fichier = texte(o, QStringLiteral("fichier"), ou);
        // The copy must lie in the plans folder itself: no path may lead out of it.
        if (p.Fichier.isEmpty() || p.Fichier.contains(QLatin1Char('/')) || p.Fichier.contains(QLatin1Char('\\'))
            || p.Fichier == u".." || p.Fichier == u".")
            refuser(QStringLiteral("%1.fichier « %2 » n'est pas un nom de fichier").arg(ou, p.Fichier));
        const QString type = texte(o, QStringLiteral("type"), ou);
        if (type != u"pdf" && type != u"image")
            refuser(QStringLiteral("%1.type « %2 » inconnu").arg(ou, type));
        p.Pdf = type == u"pdf";
        const QJsonArray pages = tableau(membre(o, QStringLiteral("pages"), ou), ou + QStringLiteral(".pages"));
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const QString ouPage = QStringLiteral("%1.pages[%2]").arg(ou).arg(i);
            const QJsonObject po = objet(pages[i], ouPage);
            TPagePlan page;
            page.Index = entier(po, QStringLiteral("page"), ouPage);
            if (p.TrouverPage(page.Index))
                refuser(QStringLiteral("%1 : la page %2 est décrite deux fois").arg(ouPage).arg(page.Index));
            page.Echelle = echelle(objet(membre(po, QStringLiteral("echelle"), ouPage), ouPage + QStringLiteral(".echelle")),
                                   ouPage + QStringLiteral(".echelle"));
            const QJsonArray mesures = tableau(membre(po, QStringLiteral("mesures"), ouPage), ouPage + QStringLiteral(".mesures"));
            for (qsizetype j = 0; j < mesures.size(); ++j) {
                const QString ouMesure = QStringLiteral("%1.mesures[%2]").arg(ouPage).arg(j);
                page.Mesures.append(mesure(objet(mesures[j], ouMesure), ouMesure));
            }
            p.Pages.append(page);
        }
        return p;
    }
};

} // namespace

QByteArray EcrirePlansJson(const TPlansProjet &plans)
{
    // Version 1 as long as nothing needs more: a reader of version 1 keeps reading it.
    int version = 1;
    QJsonArray liste;
    for (const TPlan &p : plans.Plans) {
        QJsonObject o;
        o[u"nom"] = p.Nom;
        o[u"fichier"] = p.Fichier;
        o[u"type"] = p.Pdf ? QStringLiteral("pdf") : QStringLiteral("image");
        QJsonArray pages;
        for (const TPagePlan &page : p.Pages) {
            if (page.Echelle.Mode == TModeEchelle::Aucune && page.Mesures.isEmpty())
                continue; // a page only looked at
            QJsonObject po;
            po[u"page"] = page.Index;
            po[u"echelle"] = versJson(page.Echelle);
            QJsonArray mesures;
            for (const TMesure &m : page.Mesures) {
                mesures.append(versJson(m));
                if (m.Type == TTypeMesure::Murs)
                    version = 2;
            }
            po[u"mesures"] = mesures;
            pages.append(po);
        }
        o[u"pages"] = pages;
        liste.append(o);
    }
    QJsonObject racine;
    racine[u"format"] = Format;
    racine[u"version"] = version;
    racine[u"plans"] = liste;
    return QJsonDocument(racine).toJson(QJsonDocument::Indented);
}

TPlansProjet LirePlansJson(const QByteArray &octets)
{
    QJsonParseError erreur;
    const QJsonDocument doc = QJsonDocument::fromJson(octets, &erreur);
    if (erreur.error != QJsonParseError::NoError)
        Lecteur::refuser(QStringLiteral("texte JSON illisible à l'octet %1 (%2)").arg(erreur.offset).arg(erreur.errorString()));
    if (!doc.isObject())
        Lecteur::refuser(QStringLiteral("le texte n'est pas un objet JSON"));
    const QJsonObject racine = doc.object();
    const QString racineOu = QStringLiteral("le fichier");
    if (Lecteur::texte(racine, QStringLiteral("format"), racineOu) != Format)
        Lecteur::refuser(QStringLiteral("ce n'est pas un fichier de plans Quantelio 2"));
    const int version = Lecteur::entier(racine, QStringLiteral("version"), racineOu);
    if (version < 1 || version > VersionPlansJson)
        Lecteur::refuser(QStringLiteral("version %1 inconnue (cette version du programme lit la version %2)")
                             .arg(version)
                             .arg(VersionPlansJson));
    TPlansProjet plans;
    const QJsonArray liste = Lecteur::tableau(Lecteur::membre(racine, QStringLiteral("plans"), racineOu), QStringLiteral("plans"));
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QString ou = QStringLiteral("plans[%1]").arg(i);
        plans.Plans.append(Lecteur::plan(Lecteur::objet(liste[i], ou), ou));
    }
    return plans;
}
