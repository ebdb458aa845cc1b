#pragma once
// "Generate code" pressed in a configuration window of a cross-build family, on its test pack.

#include "CrossBuildFamilies.h"
#include "ProjectFixtures.h"
#include "app/FormConfiguration.h"
#include "output/project/ProjectSetting.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomLineEdit.h"

#include <QApplication>
#include <QDebug>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

namespace GenerateInWindow {

// Presses "Generate code" and answers its project settings dialog: the toolchain, the project
// "Blinky" at the location, the heap and stack; the rest as the dialog offers it (one source and
// header per peripheral group). Cancels instead with an empty location. The timers end with the
// call, so none of them reaches a later dialog.
using DialogChoices = std::function<void(ProjectSetting *)>;

inline void GenerateWithAnswers(FormConfiguration &w, const QString &toolchain, const QString &location,
                                const QString &heap = "0x200", const QString &stack = "0x400",
                                const DialogChoices &choices = {})
{
    QTimer answer, guard;
    answer.setSingleShot(true);
    guard.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [=] {
        auto *dialog = qobject_cast<ProjectSetting *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (location.isEmpty()) {
            dialog->CancelButton()->click();
            return;
        }
        dialog->ToolchainChoice()->setCurrentText(toolchain);
        dialog->NameEdit()->setText("Blinky");
        dialog->LocationEdit()->setText(location);
        dialog->HeapEdit()->setText(heap);
        dialog->StackEdit()->setText(stack);
        if (choices)
            choices(dialog);
        dialog->OkButton()->click();
    });
    // Whatever goes wrong above, the dialog does not stay open.
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    answer.start(0);
    guard.start(60000);
    w.m_generateAction->trigger();
}

// A window with the family's fixture design (or a new design as it opens) whose project settings
// find the family's test pack (made below repo).
inline std::unique_ptr<FormConfiguration> FamilyWindow(const CrossBuild::Family &family, const QString &repo,
                                                       QTranslator *translator, bool fixtureDesign = true)
{
    const QString packDir = repo + "/" + family.PackFolder();
    QString log;
    if (!QDir().mkpath(packDir)
        || ProjectFixtures::MakePack(packDir, family.packFamily, family.packVersion, &log).isEmpty()) {
        qWarning().noquote() << "test pack:" << log;
        return nullptr;
    }
    std::unique_ptr<FormConfiguration> w(new FormConfiguration);
    w->StartNewDesign(translator, family.series, family.device, family.package);
    const QString fault = fixtureDesign ? family.design(*w) : QString();
    if (!fault.isEmpty())
        qWarning().noquote() << "fixture design:" << fault;
    w->m_projectSetting->updateRepoPath(repo);
    return fault.isEmpty() ? std::move(w) : nullptr;
}

} // namespace GenerateInWindow
