#include "ClientHttp.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

const QByteArray Limite = "----brovanel-limite-7MA4YWxkTrZu0gW";

QByteArray requete(quint16 port, const QByteArray &chemin, const Envoi *envoi, const QByteArray &cookie = {})
{
    QByteArray corps;
    if (envoi) {
        for (const Partie &p : *envoi) {
            corps += "--" + Limite + "\r\nContent-Disposition: form-data; name=\"" + p.nom + "\"";
            if (p.nomFichier)
                corps += "; filename=\"" + *p.nomFichier + "\"\r\nContent-Type: application/octet-stream";
            corps += "\r\n\r\n" + p.valeur + "\r\n";
        }
        corps += "--" + Limite + "--\r\n";
    }
    QByteArray r = (envoi ? "POST " : "GET ") + chemin
                   + " HTTP/1.0\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\nConnection: close\r\n";
    if (!cookie.isEmpty())
        r += "Cookie: " + cookie + "\r\n";
    if (envoi)
        r += "Content-Type: multipart/form-data; boundary=" + Limite
             + "\r\nContent-Length: " + QByteArray::number(corps.size()) + "\r\n";
    return r + "\r\n" + corps;
}

std::optional<TReponseHttp> lue(const QByteArray &brut)
{
    const auto fin = brut.indexOf("\r\n\r\n");
    if (!brut.startsWith("HTTP/") || fin < 0)
        return std::nullopt;
    const QList<QByteArray> premiere = brut.left(brut.indexOf("\r\n")).split(' ');
    return TReponseHttp{premiere.size() > 1 ? premiere[1].toInt() : 0, brut.mid(fin + 4), brut.left(fin)};
}

QList<std::optional<TReponseHttp>> echange(quint16 port, const QList<QByteArray> &requetes, int ms,
                                           const QHostAddress &depuis = {})
{
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    QList<QByteArray> recus(requetes.size());
    int finis = 0;
    QEventLoop boucle;
    for (qsizetype i = 0; i < requetes.size(); ++i) {
        auto s = std::make_unique<QTcpSocket>();
        QTcpSocket *p = s.get();
        QObject::connect(p, &QTcpSocket::connected, p, [p, r = requetes[i]] { p->write(r); });
        QObject::connect(p, &QTcpSocket::readyRead, p, [p, &recus, i] { recus[i] += p->readAll(); });
        QObject::connect(p, &QTcpSocket::disconnected, p, [&, p, i] {
            recus[i] += p->readAll();
            if (++finis == requetes.size())
                boucle.quit();
        });
        QObject::connect(p, &QTcpSocket::errorOccurred, p, [&](QAbstractSocket::SocketError e) {
            if (e != QAbstractSocket::RemoteHostClosedError && ++finis == requetes.size())
                boucle.quit();
        });
        sockets.push_back(std::move(s));
    }
    for (auto &s : sockets) {
        if (!depuis.isNull() && !s->bind(depuis))
            return QList<std::optional<TReponseHttp>>(requetes.size());
        s->connectToHost(QHostAddress::LocalHost, port);
    }
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    if (finis < requetes.size())
        boucle.exec();
    QList<std::optional<TReponseHttp>> reponses;
    for (const QByteArray &r : recus)
        reponses.append(lue(r));
    return reponses;
}

}  // namespace

QList<std::optional<TReponseHttp>> PostesSimultanes(quint16 port, const QByteArray &chemin,
                                                    const QList<Envoi> &envois, int ms,
                                                    const QHostAddress &depuis)
{
    QList<QByteArray> requetes;
    for (const Envoi &e : envois)
        requetes.append(requete(port, chemin, &e));
    return echange(port, requetes, ms, depuis);
}

std::optional<TReponseHttp> Poste(quint16 port, const QByteArray &chemin, const Envoi &envoi,
                                  const QByteArray &cookie)
{
    return echange(port, {requete(port, chemin, &envoi, cookie)}, 20000).front();
}

std::optional<TReponseHttp> Demande(quint16 port, const QByteArray &chemin, const QByteArray &cookie)
{
    return echange(port, {requete(port, chemin, nullptr, cookie)}, 20000).front();
}

QByteArray TReponseHttp::Cookie() const
{
    for (const QByteArray &ligne : entetes.split('\n'))
        if (ligne.toLower().startsWith("set-cookie:"))
            return ligne.mid(int(qstrlen("set-cookie:"))).trimmed().split(';').front();
    return {};
}
