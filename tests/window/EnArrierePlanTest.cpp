// The helper that keeps work off the window's thread: the result comes back on the window's thread
// while the window keeps running its events, and is dropped once the widget that asked is gone.
#include "window/EnArrierePlan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

class EnArrierePlanTest : public QObject {
    Q_OBJECT
private slots:
    void theResultComesBackOnTheContextsThreadWhileEventsRun()
    {
        QObject contexte;
        auto libere = std::make_shared<QSemaphore>();
        QThread *fil = nullptr;
        QThread *filSuite = nullptr;
        int resultat = 0;
        EnArrierePlan(
            &contexte,
            [libere, &fil] {
                fil = QThread::currentThread();
                libere->acquire();  // holds until the test has seen the window's loop run meanwhile
                return 42;
            },
            [&](int r) {
                resultat = r;
                filSuite = QThread::currentThread();
            });
        // The task is blocked, yet events still run here: a timer fires.
        bool tic = false;
        QTimer::singleShot(10, &contexte, [&] { tic = true; });
        QTRY_VERIFY_WITH_TIMEOUT(tic, 5000);
        QCOMPARE(resultat, 0);
        libere->release();
        QTRY_COMPARE_WITH_TIMEOUT(resultat, 42, 5000);
        QVERIFY(fil != QThread::currentThread());
        QCOMPARE(filSuite, QThread::currentThread());
    }

    void aResultForADestroyedContextIsDropped()
    {
        auto libere = std::make_shared<QSemaphore>();
        auto fini = std::make_shared<std::atomic<bool>>(false);
        bool appele = false;
        {
            QObject contexte;
            EnArrierePlan(
                &contexte,
                [libere, fini] {
                    libere->acquire();
                    fini->store(true);
                },
                [&appele] { appele = true; });
        }
        libere->release();
        QTRY_VERIFY_WITH_TIMEOUT(fini->load(), 5000);
        QCoreApplication::processEvents();
        QTest::qWait(50);
        QVERIFY(!appele);
    }

    // Given a pool of the caller's own, the task runs on it, not on Qt's.
    void theTaskRunsOnThePoolGiven()
    {
        QObject contexte;
        QThreadPool pool;
        auto libere = std::make_shared<QSemaphore>();
        int resultat = 0;
        EnArrierePlan(
            &contexte,
            [libere] {
                libere->acquire();
                return 7;
            },
            [&](int r) { resultat = r; }, &pool);
        QTRY_COMPARE_WITH_TIMEOUT(pool.activeThreadCount(), 1, 5000);
        libere->release();
        QTRY_COMPARE_WITH_TIMEOUT(resultat, 7, 5000);
    }

    void aMoveOnlyResultArrivesWhole()
    {
        QObject contexte;
        std::unique_ptr<std::string> recu;
        EnArrierePlan(
            &contexte, [] { return std::make_unique<std::string>(1000, 'x'); },
            [&](std::unique_ptr<std::string> r) { recu = std::move(r); });
        QTRY_VERIFY_WITH_TIMEOUT(recu != nullptr, 5000);
        QCOMPARE(recu->size(), size_t(1000));
    }
};

QTEST_GUILESS_MAIN(EnArrierePlanTest)
#include "EnArrierePlanTest.moc"
