// Work that must not hold the window: EnArrierePlan runs `tache` on Qt's thread pool, then calls
// `suite` with its result on the thread of `contexte` (the window's), but only if `contexte` still
// exists by then; a result that arrives after its widget is gone is dropped. The task itself must not
// touch `contexte` or any widget: it gets what it needs by value.
//
// Work that is a process (php, a server) needs no thread: drive its QProcess by its signals instead.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

#include <type_traits>
#include <utility>

template <typename Tache, typename Suite>
void EnArrierePlan(QObject *contexte, Tache tache, Suite suite)
{
    using TResultat = std::invoke_result_t<Tache>;
    auto *veilleur = new QFutureWatcher<TResultat>(contexte);
    QObject::connect(veilleur, &QFutureWatcherBase::finished, veilleur,
                     [veilleur, suite = std::move(suite)]() mutable {
                         veilleur->deleteLater();
                         if constexpr (std::is_void_v<TResultat>)
                             suite();
                         else
                             suite(veilleur->future().takeResult());
                     });
    veilleur->setFuture(QtConcurrent::run(std::move(tache)));
}
