#include "platform/dialogs.h"

namespace keturo::platform {

Message informationMessage(const QString& text) {
    return {text, QStringLiteral("Keturo"), MessageIcon::Information, MessageButtons::Ok};
}

Message okMessage(const QString& text) {
    return {text, QStringLiteral("Keturo"), MessageIcon::None, MessageButtons::Ok};
}

Message okCancelQuestion(const QString& text) {
    return {text, QStringLiteral("Keturo"), MessageIcon::Question, MessageButtons::OkCancel};
}

Message yesNoQuestion(const QString& text) {
    return {text, QStringLiteral("Keturo"), MessageIcon::Question, MessageButtons::YesNo};
}

} // namespace keturo::platform
