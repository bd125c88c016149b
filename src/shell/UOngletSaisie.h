#pragma once

#include <QWidget>

class TFormDM;

// The "Saisie" tab of the main window.
class TOngletSaisie : public QWidget
{
    Q_OBJECT
public:
    explicit TOngletSaisie(TFormDM *dm, QWidget *parent = nullptr);

private:
    TFormDM *m_dm;
};
