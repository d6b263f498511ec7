/*
 * Turns a request into an address and an ordered form, passes both to the transport, and writes
 * the log lines for answers.
 */
#include "backend/pipeline/Pipeline.h"

#include "backend/transport/WebController.h"

#include <fmt/format.h>

namespace backend {

void StartRequest(const Request& request, TextCallback onText, TextCallback onError) {
    TransportTask task;
    task.Address = Settings::WebHost() + request.ActionPath;
    // The operation's own fields are copied first; data, token, userId and storeId follow in that
    // fixed order when their flags are set.
    task.Parameters = request.CustomValues;
    FormFields& fields = task.Parameters;
    if (Has(request.Params, Param::Data))
        fields.emplace_back("data", DumpJson(request.Data ? *request.Data : Json::object()));
    if (Has(request.Params, Param::Token)) fields.emplace_back("token", Settings::MyToken());
    if (Has(request.Params, Param::UserId)) fields.push_back(Field("userId", Settings::MyUserId()));
    if (Has(request.Params, Param::Store)) fields.push_back(Field("storeId", Settings::MyStore()));
    // The task is a local that ends with this function, so a transport that sends later must copy
    // what it needs from it.
    WebController::RequestToServerAsync(task, std::move(onText), std::move(onError));
}

namespace pipeline {

bool Logging() {
    // CompleteFromBody asks this first, so type names and JSON dumps are not built for a disabled
    // logger.
    return Settings::Log().Enabled();
}

// The body is shown only with its secrets masked, and the reason names the
// place of the fault, never its text.
void LogUnreadable(const std::string& expected, std::string_view body, const char* why) {
    Settings::Log().Info(fmt::format(
        "Ошибка при попытке распарсить ответ сервера. Ожидался: {} Получен: {}. Сообщение: {} ",
        expected, LoggableBody(body), why));
}

void LogDecoded(const std::string& expected, const Json& record) {
    Logger& log = Settings::Log();
    log.Info("handler.Data=" + expected);
    log.Info("type of TResponse=" + ShortTypeName(expected));
    // The record may carry tokens, so only a masked copy is dumped.
    log.Info("Finish=" + DumpJson(Redacted(record)));
}

}  // namespace pipeline
}  // namespace backend
