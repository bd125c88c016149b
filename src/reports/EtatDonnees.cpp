#include "LocaleEtat.h"
#include "EtatDonnees.h"

#include <QLocale>

#include <charconv>

ValeurEtat ValeurEtat::deSingle(float f, int decimalesUnite)
{
    // The shortest text that reads back to the float: 0.12f counts as 0.12, not 0.1199999973.
    char tampon[32];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, f);
    double d = 0.0;
    std::from_chars(tampon, r.ptr, d);
    ValeurEtat v = deNombre(d);
    v.decimales = decimalesUnite;
    return v;
}

double ValeurEtat::enDouble() const
{
    switch (type) {
    case Nombre: return nombre;
    case Monnaie: return monnaie.toDouble();
    case Texte: {
        bool ok = false;
        const double d = QLocale().toDouble(texte.trimmed(), &ok);
        if (ok)
            return d;
        const double c = QLocale::c().toDouble(texte.trimmed(), &ok);
        return ok ? c : 0.0;
    }
    default: return 0.0;
    }
}

QString ValeurEtat::enTexte() const
{
    switch (type) {
    case Texte: return texte;
    case Nombre: return LocaleEtat().toString(nombre, 'g', QLocale::FloatingPointShortest);
    case Monnaie: return LocaleEtat().toString(monnaie.toDouble(), 'g', QLocale::FloatingPointShortest);
    case Date: return LocaleEtat().toString(date, QLocale::ShortFormat);
    default: return QString();
    }
}

bool ValeurEtat::egale(const ValeurEtat &autre) const
{
    if (type == Texte || autre.type == Texte)
        return enTexte() == autre.enTexte();
    if (type == Monnaie && autre.type == Monnaie)
        return monnaie == autre.monnaie;
    return enDouble() == autre.enDouble();
}

int TableEtat::indexChamp(const QString &champ) const
{
    for (int i = 0; i < champs.size(); ++i)
        if (champs.at(i).compare(champ, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const TableEtat *SourceEtat::table(const QString &nom) const
{
    for (const TableEtat &t : tables)
        if (t.nom.compare(nom, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}
