#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class TFormDM;

// Chooses the catalogue minute of one section that the user adds for a new location.
class TFormSelectionMinute : public QDialog
{
    Q_OBJECT
public:
    TFormSelectionMinute(TFormDM *dm, int idxRubMin, QWidget *parent = nullptr);

    // The position chosen among the section's catalogue minutes, -1 for none.
    int Idx_Min = -1;

private:
    void lbxMinutesClick(QListWidgetItem *item);
    void lbxMinutesDblClick(QListWidgetItem *item);
    void choisir(int ligne);
    void Btn_AnnuleClick();
    bool eventFilter(QObject *objet, QEvent *event) override;

    QListWidget *lbxMinutes;
    QPushButton *Btn_Ok;
    QPushButton *Btn_Annule;
};

// Shows the dialog modally; the position of the catalogue minute chosen in section
// idxRubMin, or -1.
int SelectionnerMinute(TFormDM *dm, int idxRubMin, QWidget *parent = nullptr);
