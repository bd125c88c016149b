#pragma once

#include <QString>
#include <QStringList>

// The workspace "Quantelio 2" under a documents folder, with its folders, the sample models,
// the sample project and the report templates. Shared by `quantelio2-cli init-workspace` and
// by the first start of the program, so both provision exactly the same tree.
struct TCreationEspace
{
    QStringList crees;  // every folder and file created, in order of creation
    QString erreur;     // empty on success; otherwise why it stopped (what was created stays)
    bool ok() const { return erreur.isEmpty(); }
};

// Creates what is absent and never replaces a file that exists.
TCreationEspace CreerEspaceTravail(const QString &dossierDocuments);
