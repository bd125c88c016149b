#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

// Exit statuses of the command-line companion.
enum CodeSortie { SortieSucces = 0, SortieAnomalies = 1, SortieErreur = 2 };

// One sub-command. Each command lives in its own Commande<Nom>.cpp and registers itself
// with a static EnregistrementCommande, so adding one touches no other file.
struct Commande
{
    QString nom;
    QString usage;  // one line for the help text, e.g. "resave IN OUT"
    std::function<int(const QStringList &arguments)> executer;
};

struct EnregistrementCommande
{
    explicit EnregistrementCommande(Commande commande);
};

const QList<Commande> &ToutesCommandes();

// Writes UTF-8 text to standard output / standard error.
void Ecrire(const QString &texte);
void EcrireErreur(const QString &texte);
// Writes bytes already in UTF-8 to standard output.
void EcrireOctets(QByteArrayView octets);

// Prints "erreur : <message>" on standard error and returns SortieErreur.
int ErreurUsage(const QString &message);

class TToisage;
struct AnomalieCalcul;

// Reads the document's file (its Chemin) and computes it, without the check; the anomalies of
// the measured minutes are found on the way (AnomaliesMesurees). With resultatsSeuls, only the
// results are kept afterwards (TToisage::CalculerPuisOublierMesures): for a command that prints
// them and ends.
// Gives SortieSucces, or the exit status once the reason is printed: "erreur : ..." for a file
// that is missing, "faute : ..." for an arithmetic fault (no partial result is kept).
int LireEtCalculer(TToisage &doc, QList<AnomalieCalcul> &anomalies, bool resultatsSeuls = false);

// Prints "anomalie : <minute> [<location>] : <calcul> : <message>" on standard error for each
// calculation of a measured minute that cannot be evaluated (it counted for 0).
void SignalerAnomalies(const QList<AnomalieCalcul> &anomalies);

// A document for the rest of the run, left to the system at exit: freeing a large project's
// millions of small strings one by one costs more than reading them. It stays reachable from
// a static pointer, so leak checkers do not count it.
TToisage &DocumentJusquALaSortie(const QString &chemin);
