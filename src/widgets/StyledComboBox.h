#pragma once

#include <QComboBox>

#include <functional>

class QAbstractItemView;

// A combo box whose pop-up list is made when it is first needed: when its size is asked (its
// page is laid out for showing), it is shown or pops up, or code asks for the list. Until then
// restyling and font changes touch the box alone. Making the list and restyling it with the
// box cost about a millisecond per combo under the styled window, and most combos of a design
// sit on pages the user never opens.
class StyledComboBox : public QComboBox
{
    Q_OBJECT
public:
    using ListMaker = std::function<QAbstractItemView *()>;

    // makeList gives the pop-up's list (a plain QListView when empty); it is made without a
    // parent, so moving it into the pop-up does not walk the focus chain of the combo's window.
    explicit StyledComboBox(QWidget *parent = nullptr, ListMaker makeList = ListMaker());

    // The pop-up's list, made now if it is not yet.
    QAbstractItemView *view() const;
    bool HasList() const { return !m_waiting; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void MakeList() const;

    ListMaker m_makeList;
    mutable bool m_waiting = true;
};
