#include "local_server/Features.h"
#include "local_server/Server.h"

namespace local_server {

using namespace protocol;

namespace {

/// Sends the answer to a purchase that nobody made. The last word is the name of an ERROR, or else a success's.
void answerPurchase(CommandLine& line, Type type)
{
    const auto& user = line.account();
    const auto outcome = line.word();
    ServerMessage answer{GROUP.USER, type, CODE.SUCCESSFUL_REQUEST};
    if (Error error{}; base::readJson(base::toJson(ERROR)[outcome], error)) {
        answer.code = CODE.FAILED_REQUEST;
        answer.error = Failure{error};
    } else if (type == TYPE.PURCHASE_RUBY_BANK) {
        answer.data.set("transactionId", outcome);
    } else if (outcome != "ok") {
        CommandLine::refuse(outcome + " is neither ok nor the name of an error");
    }
    line.server.connections().send(user.username, answer);
}

}  // namespace

void addPurchaseAnswers(Server& server)
{
    server.console().add({
        {"card-answer USER ok|ERROR", "answer a card purchase",
         [](CommandLine& line) { answerPurchase(line, TYPE.PURCHASE_RUBY_CARD); }},
        {"bank-answer USER ADDRESS|ERROR", "answer a bank purchase",
         [](CommandLine& line) { answerPurchase(line, TYPE.PURCHASE_RUBY_BANK); }},
    });
}

}  // namespace local_server
