#pragma once

#include <QWidget>

class TFormDM;

// The "Résultat" tab of the main window.
class TOngletResultat : public QWidget
{
    Q_OBJECT
public:
    explicit TOngletResultat(TFormDM *dm, QWidget *parent = nullptr);

private:
    TFormDM *m_dm;
};
