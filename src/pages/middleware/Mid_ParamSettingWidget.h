#pragma once

#include "pages/peripheral/ParamGroupList.h"
#include "chipdb/ParameterRecords.h"
#include "chipdb/XmlElementNode.h"

#include <QPoint>

class QTimer;

// One parameter tab of a middleware page: the model's parameters of that tab under foldable
// group headers, one panel row each. The widget holds no parameter data of its own: the page
// hands it the model's list and semaphores before every refresh, and a row's report goes on
// to the model. Rows are built only where they are seen: a tab not shown is only marked.
class Mid_ParamSettingWidget : public ParamGroupList
{
    Q_OBJECT
public:
    Mid_ParamSettingWidget(QString serialName, QString mcuName, QString midName, ParameterTabName tabName,
                           XmlElementNode description, QWidget *parent = nullptr);

    ParameterTabName GetParameterTabName() const { return tabName; }
    QList<RefParameter> GetParamList() const { return tabParamList; }
    // The entries of the tab; "Advanced" ones only while the switch is on.
    void SetTabParams(QList<RefParameter> list, bool showAdvanced);
    void SetSemaphoreList(QStringList list)
    {
        semaphores = list;
        valuesReported = false;
        ++listsGiven;
    }
    // After the model changed: a shown tab rebuilds now, another when it is next shown. With
    // `deferRows` (the page is hidden) the shown tab only reports the values its list rows would
    // replace, and builds its rows when the page shows it.
    void RefreshParams(bool deferRows = false);
    void ShowTabParams();
    // The rows a hidden page's refresh left for later, built now.
    void BuildDeferredRows();
    void ShowParamInfo();
    bool HasParam(const QString &text) const;
    bool LocateParam(const QString &text);
    // Full reset: rows and fold states go.
    void ClearParamList();
    void RetranslateMenu();
    // The rows as shown: rows a hidden page left for later are built first.
    QList<OneParamWidget *> Rows() const
    {
        const_cast<Mid_ParamSettingWidget *>(this)->BuildDeferredRows();
        return ParamGroupList::Rows();
    }
    int RowCount() const { return Rows().size(); }
    bool IsBuilt() const { return !needsRebuild; }
    QAction *CopyAction() const { return copyAction; }
    static QString AnnotationOf(const OneParamWidget *row);

    ParameterTabName tabName;
    int paramStatus = 1;
    bool isShownTab = true;

public slots:
    void CopyParamName();
    void ParamModefySlot(QString paramName, QString paramValue, CURRENTVALUETYPE paramType, bool updateFlag,
                         bool manualModifyFlag);
    void EnableSemaphore(QString Semaphore) { emit SendEnableSemaphoreSignal(Semaphore); }
    void CancelSemaphore(QString Semaphore) { emit SendCancelSemaphoreSignal(Semaphore); }
    void HandleTimeout();

signals:
    void SendParamModefySignal(QString paramName, QString paramValue, CURRENTVALUETYPE paramType, bool updateFlag,
                               bool manualModifyFlag);
    void SendCancelSemaphoreSignal(QString Semaphore);
    void SendEnableSemaphoreSignal(QString Semaphore);
    void Send_Parameter_Annotation(QString annotationText);

protected:
    void ConnectRow(OneParamWidget *row) override;
    void PrepareContextMenu(QListWidgetItem *item) override;

private:
    void BuildParamList();
    void ReportReplacedValues();
    void EmitAnnotationOf(QListWidgetItem *item);

    QAction *copyAction = nullptr;
    QPoint menuPosition;
    QTimer *scrollTimer = nullptr;
    QString serialName;
    QString midName;
    QStringList valueTexts;
    QStringList semaphores;
    QList<RefParameter> tabParamList;
    QList<RefParameter> midParamList;
    bool needsRebuild = true;
    // The replaced values of the lists given have gone to the model: rows built from them stay quiet.
    bool valuesReported = false;
    bool quietRows = false;
    int listsGiven = 0;
};
