#pragma once

#include <QByteArray>
#include <QString>

// Sending an issued document to a certified e-invoicing platform (plateforme agréée). No
// connector exists yet: the Factur-X file is what such a platform takes, and a connector will
// implement this one interface.
struct TEnvoiFacture
{
    QString numero;
    QByteArray facturX;   // the PDF/A-3 with its factur-x.xml
};

struct TResultatEnvoi
{
    bool accepte = false;
    QString identifiant;  // the platform's reference for the document
    QString message;      // in French, for the user
};

class TPlateformeFacturation
{
public:
    virtual ~TPlateformeFacturation() = default;
    virtual QString nom() const = 0;
    virtual TResultatEnvoi Deposer(const TEnvoiFacture &envoi) = 0;
};
