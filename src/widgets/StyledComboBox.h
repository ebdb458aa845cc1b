#pragma once

#include <QComboBox>

#include <functional>

class QAbstractItemView;

// A combo box whose pop-up list is made when it is first needed: when it pops up, code asks for
// the list, or the box is restyled or refonted after its size was worked out (only the list's
// catching up makes QComboBox work its size out again). Until then restyling and font changes
// touch the box alone. Making the list and restyling it with the box cost about a millisecond
// per combo under the styled window, and most lists are never opened.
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

private:
    void MakeList() const;
    void MakeListForSize() const;

    ListMaker m_makeList;
    mutable bool m_waiting = true;
    mutable bool m_sized = false;   // the box has worked out a size
    bool m_stale = false;           // ... and was restyled or refonted since, while it had no list

};
