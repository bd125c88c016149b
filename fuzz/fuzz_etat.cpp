// Report templates: any bytes are loaded or refused with a message naming the problem; every text
// of a loaded template is evaluated. The same bytes are also read as one template text with
// bracketed expressions ([SUM(...)], [ARRONDI(...; n)], fields, named values).
#include "common/Erreurs.h"
#include "reports/EtatExpression.h"
#include "reports/EtatModele.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

namespace {

// Values of each kind, money near the top of its range included, so the arithmetic meets them.
class ContexteEssai : public ContexteEvaluation
{
public:
    ValeurEtat champ(const QString &table, const QString &champ) const override
    {
        switch ((table.size() + champ.size()) % 5) {
        case 0: return ValeurEtat::deMonnaie(Currency::fromRaw(922337203685477580));
        case 1: return ValeurEtat::deNombre(-1.5e300);
        case 2: return ValeurEtat::deTexte(champ);
        case 3: return ValeurEtat::deSingle(3.25f);
        default: return ValeurEtat::deMonnaie(Currency::fromRaw(-125));
        }
    }
    ValeurEtat valeurNommee(const QString &nom) const override
    {
        return nom.compare(QLatin1String("TxtTVA"), Qt::CaseInsensitive) == 0 ? ValeurEtat::deTexte(QStringLiteral("20"))
                                                                               : ValeurEtat();
    }
    ValeurEtat agregat(const NoeudExpression *) const override
    {
        return ValeurEtat::deMonnaie(Currency::fromRaw(4611686018427387904));
    }
    int page() const override { return 2; }
};

void evaluer(const TexteCompile &texte)
{
    static const ContexteEssai contexte;
    for (const char *format : {"", "monnaie", "nombre:3", "quantite", "date", "date:dd/MM/yyyy"}) {
        try {
            texte.evaluer(contexte, QLatin1String(format));
        } catch (const FauteArithmetique &) {
        }
    }
}

void evaluerBandes(const std::vector<BandeModele> &bandes)
{
    for (const BandeModele &b : bandes) {
        for (const ElementModele &e : b.elements)
            if (e.compile)
                evaluer(*e.compile);
        evaluerBandes(b.enfants);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray octets(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const ModeleEtat modele = LireModeleEtat(octets, QStringLiteral("essai.Fr3"));
        evaluerBandes(modele.bandes);
    } catch (const Erreur &e) {
        if (e.message().isEmpty())
            std::abort();
    }
    try {
        const auto texte = TexteCompile::compiler(QString::fromUtf8(octets));
        evaluer(*texte);
    } catch (const Erreur &e) {
        if (e.message().isEmpty())
            std::abort();
    }
    return 0;
}
