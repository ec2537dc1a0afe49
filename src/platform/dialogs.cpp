#include "platform/dialogs.h"

namespace keturo::platform {

// Every message carries the application title (Message's own default).

Message informationMessage(const QString& text) {
    return {.text = text, .icon = MessageIcon::Information, .buttons = MessageButtons::Ok};
}

Message okMessage(const QString& text) {
    return {.text = text, .icon = MessageIcon::None, .buttons = MessageButtons::Ok};
}

Message okCancelQuestion(const QString& text) {
    return {.text = text, .icon = MessageIcon::Question, .buttons = MessageButtons::OkCancel};
}

Message yesNoQuestion(const QString& text) {
    return {.text = text, .icon = MessageIcon::Question, .buttons = MessageButtons::YesNo};
}

} // namespace keturo::platform
