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
    // From now on the list waits until it pops up or code asks for it, also while the box is laid
    // out and shown, unless the box is restyled or refonted after its size was worked out: for
    // boxes on a window shown at once whose lists most users never open.
    void MakeListWhenOpened() { m_whenOpened = true; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void MakeList() const;
    void MakeListForSize() const;

    ListMaker m_makeList;
    mutable bool m_waiting = true;
    bool m_whenOpened = false;
    mutable bool m_sized = false;   // the box has worked out a size
    bool m_stale = false;           // ... and was restyled or refonted since, while it had no list

};
