#include "window/LintPhp.h"

#include <QProcess>
#include <QTimer>

#include <utility>

TLintPhp::TLintPhp(QObject *parent) : QObject(parent), delai_(new QTimer(this))
{
    delai_->setSingleShot(true);
    // Out of time: php is stopped, and the answer says that it did not end.
    connect(delai_, &QTimer::timeout, this, [this] {
        TSortieLint r;
        r.Termine = false;
        termine(r);
    });
}

// A php stopped here is waited for: killed, it ends without delay.
TLintPhp::~TLintPhp()
{
    Abandonne();
    for (QProcess *p : findChildren<QProcess *>(Qt::FindDirectChildrenOnly))
        if (p->state() != QProcess::NotRunning)
            p->waitForFinished(DelaiLintPhp);
}

void TLintPhp::Lance(const QString &php, const std::string &contenu, TSuite suite, int delai)
{
    Abandonne();
    suite_ = std::move(suite);
    process_ = new QProcess(this);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    QProcess *p = process_;
    connect(p, &QProcess::started, this, [p, octets = QByteArray::fromStdString(contenu)] {
        p->write(octets);
        p->closeWriteChannel();  // once the bytes are written
    });
    connect(p, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            termine(std::nullopt);
    });
    connect(p, &QProcess::finished, this, [this, p](int code, QProcess::ExitStatus etat) {
        TSortieLint r;
        r.Code = etat == QProcess::NormalExit ? code : -1;
        r.Texte = p->readAll().toStdString();
        termine(r);
    });
    delai_->start(delai);
    // No php.ini: the syntax is the same everywhere, and the message comes out on the standard output.
    p->start(php, {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("display_errors=1"),
                   QStringLiteral("-d"), QStringLiteral("log_errors=0"), QStringLiteral("-l")});
}

void TLintPhp::Abandonne()
{
    delai_->stop();
    suite_ = nullptr;
    if (!process_)
        return;
    QProcess *p = std::exchange(process_, nullptr);
    p->disconnect(this);
    // The process may be the sender of the signal being handled: it goes once that is over, and once it
    // has ended.
    if (p->state() == QProcess::NotRunning) {
        p->deleteLater();
        return;
    }
    connect(p, &QProcess::finished, p, &QObject::deleteLater);
    p->kill();
}

void TLintPhp::termine(const std::optional<TSortieLint> &sortie)
{
    TSuite suite = std::move(suite_);
    Abandonne();
    if (suite)
        suite(sortie);
}
