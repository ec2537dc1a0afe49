#pragma once
// Every message box and every modal screen of the program goes through this seam, so that the
// questions a screen asks can be answered by a test instead of a person.

#include <QString>

class QWidget;

namespace keturo::platform {

enum class MessageIcon { None, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };

struct Message {
    QString text;
    QString title = QStringLiteral("Keturo");
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows the message owned by `owner`; true only when the user confirmed with OK or Yes.
    // Closing the box any other way (Cancel, No, Esc, the close box) is never a confirmation.
    virtual bool show(QWidget* owner, const Message& message) = 0;

    // Runs `screen` modal: its owner takes no input until it is closed. Returns when it closes.
    virtual void runModal(QWidget* screen) = 0;
};

// The ready-made kinds the screens use; the title is always the application title.
Message informationMessage(const QString& text);
Message okMessage(const QString& text);
Message okCancelQuestion(const QString& text);
Message yesNoQuestion(const QString& text);

} // namespace keturo::platform
