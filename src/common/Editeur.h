#pragma once

#include <QString>

// The maker's web site: the one place that names it (a placeholder until a real one exists).
// The contact and documentation commands open pages under it; the reports print its host.
inline QString SiteEditeur()
{
    return QStringLiteral("https://www.quantelio.example");
}
