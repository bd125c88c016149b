// Precompiled for the reports and the editing layer: Qt Core and Qt Gui headers they share.
#pragma once
#include "Coeur.h"
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QUndoStack>
