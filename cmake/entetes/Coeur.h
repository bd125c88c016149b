// Qt headers nearly every file of the document and formula code includes, compiled once per
// target instead of once per file (most of a build's time is spent parsing Qt's headers).
#pragma once
#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QtGlobal>
