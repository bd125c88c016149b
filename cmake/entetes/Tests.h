// Precompiled for the tests: Qt Test (which brings all of Qt Core) and what tests add to it.
#pragma once
#include <QtTest>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
