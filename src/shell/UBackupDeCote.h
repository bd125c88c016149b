#pragma once

#include <QString>

// Moves a backup file aside as "<fichier>.<yyyyMMdd-HHmmss>.<extension>" instead of deleting
// it: it may be the only copy of the user's work. When garder is above 0, only the `garder`
// newest files set aside with that extension are kept. Gives the new path, or an empty text
// when the file could not be moved (it then stays where it was).
QString MettreBackupDeCote(const QString &fichier, const QString &extension, int garder = 0);
