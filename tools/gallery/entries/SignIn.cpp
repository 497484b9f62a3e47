/*
 * Walks through the screens a user meets before being signed in: the splash, the login form, the
 * language choice, the password reset, the nickname and the registration. The network is part of
 * the staging, since several states last only while the server refuses, stays silent or loses an
 * answer. Such a condition has to be set before the step whose outcome it changes.
 */
#include "core/Constants.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

using namespace Constants;

/// For a text to have slid in on the message bar.
constexpr auto slideTime = 200ms;

void splash(Studio& studio)
{
    // Refused from the outset, so the first shot has the splash still trying and the second, up to
    // 30 seconds later, has it given up.
    studio.link().weather = rig::Link::Weather::Refusing;
    studio.wait(500ms);
    studio.shoot();
    studio.waitText(MUI.EXIT_BUTTON_LABEL, 30s);
    studio.wait(500ms);
    studio.shoot("no-server");
}

/// A server that takes the connection but leaves the environment unanswered.
void silentServer(Studio& studio)
{
    studio.link().loseReceived(TYPE.GET_ENVIRONMENT, 100);
    studio.waitText(MUI.EXIT_BUTTON_LABEL, 30s);
    studio.wait(500ms);
    studio.shoot();
}

void form(Studio& studio)
{
    studio.waitScene(SCR_LOGIN);
    studio.shoot();
    studio.fill(MUI.USERNAME_LABEL, "lananh");
    studio.fill(MUI.PASSWORD_LABEL, "not-her-password");
    studio.tapText(MUI.LOGIN_BUTTON_LABEL);
    studio.waitText(MUI.INVALID_USERNAME_OR_PASSWORD_LABEL);
    // The text is found as soon as it exists, while it may still be sliding in; the shot waits for
    // it to settle.
    studio.wait(slideTime);
    studio.shoot("refused");

    studio.wait(2s);
    // Silenced after the refusal has been shown, as that needed the server's answer. The second
    // login then gets none, and the form stays waiting for the shot.
    studio.link().weather = rig::Link::Weather::Silent;
    studio.tapText(MUI.LOGIN_BUTTON_LABEL);
    studio.shoot("waiting");
}

void languages(Studio& studio)
{
    studio.waitScene(SCR_LOGIN);
    studio.tapText(MUI.LANGUAGE_LABEL);
}

void passwordReset(Studio& studio)
{
    studio.tapPicture("btn_question.png");
}

void nickname(Studio& studio)
{
    // Chosen ahead of the tap, which leads to the sheet that asks for it.
    studio.phone().sheets.choose("An");
    studio.tapPicture("btn_facebook.png");
    studio.waitText(MUI.FACEBOOK_ENTER_NICK_LABEL);
}

void registration(Studio& studio)
{
    studio.waitScene(SCR_LOGIN);
    studio.tapText(MUI.REGISTER_TITLE);
    studio.waitScene(SCR_REGISTER);
    studio.shoot();
    // Sent with empty fields on purpose: the complaint is shot, then closed with OK, as the fields
    // are filled next.
    studio.tapText(MUI.ENTER_GAME_BUTTON_LABEL);
    studio.wait(500ms);
    studio.shoot("blank");
    studio.tapText(MUI.OK_BUTTON_LABEL);
    studio.fill(MUI.USERNAME_LABEL, "lananh");
    studio.fill(MUI.PASSWORD_LABEL, Studio::password);
    studio.shoot("filled");
}

void languageChooser(Studio&)
{
    engine::runtime().scenes().gotoScene(SCR_LANGUAGE);
}

const Entries entries{
    {"start-splash", splash},
    {"start-splash-silent-server", silentServer},
    {"start-sign-in", form},
    {"start-languages", languages},
    {"start-password-reset", passwordReset},
    {"start-nickname", nickname},
    {"start-registration", registration},
    {"start-language-chooser", languageChooser},
};

}  // namespace
}  // namespace gallery
