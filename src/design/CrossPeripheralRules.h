#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What one granted or withdrawn semaphore list does to the other pages of the open design.
// The same route serves the grant and the withdrawal; only the call (enable or cancel) and the
// NVIC priority-group action follow the flag.
struct SemaphoreRoute {
    enum class NvicAction {
        None,
        ApplySemaphores,   // NVIC_Settings::ApplySemaphores, then RefreshTable
        FreeRtos,          // lock priority group 4 or release the groups, then SetFreeRTOSActive
        LwIp,              // NVIC_Settings::SetLwIPActive
    };

    struct IpAction {
        enum Op {
            PassDmaList,   // EnableDMATabSemaphores / CancelDMATabSemaphores
            PassList,      // EnableSemaphoresFromOtherIP / CancelSemaphoresFromOtherIP
            Refresh,       // RefreshParamsIfActive(sendParamList)
        };
        int page = 0;      // index into the peripheral page list
        Op op = PassList;
        bool sendParamList = true;

        bool operator==(const IpAction &o) const
        {
            return page == o.page && op == o.op && sendParamList == o.sendParamList;
        }
    };

    NvicAction nvic = NvicAction::None;
    QList<IpAction> ipActions;        // in the order they are to be called
    QList<int> middlewarePages;       // each: pass the list, then RefreshModeParams()
    // Every DMA page receives the list, whatever the sender.
};

// The cross-peripheral rule set of every series: which pages receive the semaphores that a
// page grants or withdraws. The rules are tables; Route is the one function that reads them.
class CrossPeripheralRules
{
public:
    // The route of a list sent by `sender` on `series`, given the instance names of the
    // peripheral pages and the names of the middleware pages, each in creation order.
    static SemaphoreRoute Route(const QString &series, const QString &sender,
                                const QStringList &ipPages, const QStringList &middlewarePages);

    // Applies a route to the pages. Page types are the window's (or test stand-ins) with the
    // operations the route names; a null NVIC page skips the NVIC action.
    template <class IpPage, class MidPage, class NvicPage, class NvicTable, class DmaPage>
    static void Apply(const SemaphoreRoute &route, const QStringList &list, bool valid,
                      const QList<IpPage *> &ipPages, const QList<MidPage *> &midPages,
                      NvicPage *nvicPage, NvicTable *nvicTable, const QList<DmaPage *> &dmaPages);

    // Route and Apply in one: the whole body of the window's semaphore slot.
    template <class IpPage, class MidPage, class NvicPage, class NvicTable, class DmaPage>
    static void Deliver(const QString &series, const QString &sender, const QStringList &list,
                        bool valid, const QList<IpPage *> &ipPages, const QList<MidPage *> &midPages,
                        NvicPage *nvicPage, NvicTable *nvicTable, const QList<DmaPage *> &dmaPages);

    static const int FreeRtosPriorityGroup = 4;
};

template <class IpPage, class MidPage, class NvicPage, class NvicTable, class DmaPage>
void CrossPeripheralRules::Apply(const SemaphoreRoute &route, const QStringList &list, bool valid,
                                 const QList<IpPage *> &ipPages, const QList<MidPage *> &midPages,
                                 NvicPage *nvicPage, NvicTable *nvicTable,
                                 const QList<DmaPage *> &dmaPages)
{
    if (nvicPage && nvicTable) {
        switch (route.nvic) {
        case SemaphoreRoute::NvicAction::None:
            break;
        case SemaphoreRoute::NvicAction::ApplySemaphores:
            nvicTable->ApplySemaphores(list, valid);
            nvicTable->RefreshTable();
            break;
        case SemaphoreRoute::NvicAction::FreeRtos:
            if (valid)
                nvicPage->LockPriorityGroup(FreeRtosPriorityGroup);
            else
                nvicPage->UnlockPriorityGroup();
            nvicTable->SetFreeRTOSActive(valid);
            break;
        case SemaphoreRoute::NvicAction::LwIp:
            nvicTable->SetLwIPActive(valid);
            break;
        }
    }

    for (const SemaphoreRoute::IpAction &action : route.ipActions) {
        IpPage *page = ipPages.value(action.page);
        if (!page)
            continue;
        switch (action.op) {
        case SemaphoreRoute::IpAction::PassDmaList:
            valid ? page->EnableDMATabSemaphores(list) : page->CancelDMATabSemaphores(list);
            break;
        case SemaphoreRoute::IpAction::PassList:
            valid ? page->EnableSemaphoresFromOtherIP(list) : page->CancelSemaphoresFromOtherIP(list);
            break;
        case SemaphoreRoute::IpAction::Refresh:
            page->RefreshParamsIfActive(action.sendParamList);
            break;
        }
    }

    for (int index : route.middlewarePages) {
        MidPage *page = midPages.value(index);
        if (!page)
            continue;
        valid ? page->EnableSemaphore_From_OtherIP(list) : page->CancelSemaphore_From_OtherIP(list);
        page->RefreshModeParams();
    }

    for (DmaPage *page : dmaPages) {
        if (page)
            page->EnableSemaphore(list, valid);
    }
}

template <class IpPage, class MidPage, class NvicPage, class NvicTable, class DmaPage>
void CrossPeripheralRules::Deliver(const QString &series, const QString &sender,
                                   const QStringList &list, bool valid,
                                   const QList<IpPage *> &ipPages, const QList<MidPage *> &midPages,
                                   NvicPage *nvicPage, NvicTable *nvicTable,
                                   const QList<DmaPage *> &dmaPages)
{
    QStringList ipNames;
    for (IpPage *page : ipPages)
        ipNames.append(page ? page->GetInstanceName() : QString());
    QStringList midNames;
    for (MidPage *page : midPages)
        midNames.append(page ? page->GetName() : QString());
    Apply(Route(series, sender, ipNames, midNames), list, valid, ipPages, midPages, nvicPage,
          nvicTable, dmaPages);
}
