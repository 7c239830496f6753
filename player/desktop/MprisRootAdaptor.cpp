/*
 * Answers the desktop's questions about the application with constant texts, and passes its two
 * requests, to raise and to quit, on to MprisControl.
 */
#include "player/desktop/MprisRootAdaptor.h"

#include "player/desktop/MprisControl.h"

using namespace Qt::StringLiterals;

MprisRootAdaptor::MprisRootAdaptor(QObject* service, MprisControl& control)
    : QDBusAbstractAdaptor(service)
    , m_control(control) {}

QString MprisRootAdaptor::Identity() const {
    return u"Velmora"_s;
}

QString MprisRootAdaptor::DesktopEntry() const {
    return u"velmora"_s;
}

QStringList MprisRootAdaptor::SupportedUriSchemes() const {
    // PlayerMprisControl::UriRefusal turns down a URI that gives no local path, so another scheme
    // listed here would be offered and then refused.
    return {u"file"_s};
}

QStringList MprisRootAdaptor::SupportedMimeTypes() const {
    // The types velmora.desktop offers to open.
    return {u"audio/mpeg"_s,      u"audio/x-wav"_s, u"audio/midi"_s,     u"audio/x-mod"_s,
            u"video/x-msvideo"_s, u"video/mpeg"_s,  u"audio/x-mpegurl"_s};
}

void MprisRootAdaptor::Raise() {
    m_control.Raise();
}

void MprisRootAdaptor::Quit() {
    m_control.Quit();
}
