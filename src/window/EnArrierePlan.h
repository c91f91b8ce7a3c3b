// Work that must not hold the window: EnArrierePlan runs `tache` on a thread pool (Qt's own unless
// another is given), then calls `suite` with its result on the thread of `contexte` (the window's), but
// only if `contexte` still exists by then; a result that arrives after its widget is gone is dropped.
// The task itself must not touch `contexte` or any widget: it gets what it needs by value. A pool of
// the caller's own ends its threads when it goes, rather than when the program does: what a library
// keeps per thread (a database client's, for instance) is then given back while the program runs.
//
// Work that is a process (php, a server) needs no thread: drive its QProcess by its signals instead.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <type_traits>
#include <utility>

template <typename Tache, typename Suite>
void EnArrierePlan(QObject *contexte, Tache tache, Suite suite,
                   QThreadPool *pool = QThreadPool::globalInstance())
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
    veilleur->setFuture(QtConcurrent::run(pool, std::move(tache)));
}
