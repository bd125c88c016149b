#pragma once

#include <QObject>

class TToisage;

// The data module: owns the one document of the run and the report objects.
class TFormDM : public QObject
{
    Q_OBJECT
public:
    explicit TFormDM(QObject *parent = nullptr);
    ~TFormDM() override;

    TToisage *MainToisage = nullptr;

    // --- Document, anomalies, theme and picture sets (UFormDm.cpp) --------

    // --- Report tables and report runs (UFormDmEtats.cpp) -----------------
};
