#pragma once

#include "chipdb/ParameterRecords.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class Mid_ParamSettingConfiguration;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// One parameter tab of a middleware page: the model's parameters of that tab under foldable
// group headers, one row each. Rows are built only when the tab is shown and out of date;
// a change goes to the model, whose next check refreshes the tab.
class Mid_ParamSettingWidget : public QWidget
{
    Q_OBJECT
public:
    Mid_ParamSettingWidget(ParameterTabName tabName, Mid_ParamSettingConfiguration *model,
                           QWidget *parent = nullptr);

    ParameterTabName GetParameterTabName() const { return tabName; }
    QList<RefParameter> GetParamList() const { return m_tabParamList; }
    // The entries of the tab; "Advanced" ones only while the switch is on.
    void SetTabParams(const QList<RefParameter> &list, bool showAdvanced);
    // Builds the rows when they are missing or out of date.
    void ShowTabParams();
    void ShowParamInfo();
    bool HasParam(const QString &text) const;
    void LocateParam(const QString &text);
    // Full reset: rows and fold states go.
    void ClearParamList();
    void RetranslateMenu();
    bool IsGroupFolded(const QString &group) const { return m_groupFoldStates.value(group, m_defaultFolded); }
    int RowCount() const;
    bool IsBuilt() const { return m_built; }
    QTreeWidget *Tree() const { return m_tree; }

    ParameterTabName tabName;
    int paramStatus = 1;
    bool isShownTab = false;

public slots:
    void ExpandAllTreeItem();
    void FoldAllTreeItem();
    void SetGroupFolded(const QString &group, bool folded);

signals:
    void Send_Parameter_Annotation(QString annotationText);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void BuildRows();
    QWidget *MakeEditor(const RefParameter &parameter);
    void CopyParamAt(const QPoint &viewportPos);

    Mid_ParamSettingConfiguration *m_model = nullptr;
    QTreeWidget *m_tree = nullptr;
    QMenu *m_contextMenu = nullptr;
    QList<RefParameter> m_tabParamList;
    QMap<QString, bool> m_groupFoldStates;
    bool m_defaultFolded = false;
    bool m_built = false;
    QString m_selectedName;
};
