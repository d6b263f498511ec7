#pragma once
// The one path every backend operation takes. An operation names its path,
// its flags and its own fields; the pipeline adds the standard fields, hands
// the form to the transport and returns a handle at once. The answer is read
// as the record the operation expects: a server error code is still a result,
// and only transport trouble or an unreadable answer is a failure. Settings
// that a request needs and that are unset raise ClientError before anything
// is sent.

#include "backend/core/Settings.h"
#include "backend/pipeline/ResponseHandle.h"
#include "backend/transport/Transport.h"
#include "backend/wire/Decode.h"
#include "backend/wire/Records.h"
#include "backend/wire/Request.h"

#include <cstdint>
#include <exception>
#include <string>

namespace backend {

/// Builds the address and the whole form, then starts the transport.
void StartRequest(const Request& request, TextCallback onText, TextCallback onError);

namespace pipeline {
void LogUnreadable(const std::string& expected, std::string_view body, const char* why);
void LogDecoded(const std::string& expected, const Json& record);
bool Logging();
}  // namespace pipeline

/// Reads a body into the handle's record type and completes the handle.
template <class TResponse>
void CompleteFromBody(ResponseHandle<TResponse>& handle, std::string_view body) {
    TResponse record;
    try {
        record = DecodeAnswer<TResponse>(body);
    } catch (const std::exception& error) {
        if (pipeline::Logging())
            pipeline::LogUnreadable(QualifiedTypeName<TResponse>(), body, error.what());
        handle.SetException({error.what()});
        return;
    }
    if constexpr (requires { record.Init(); }) record.Init();
    if (pipeline::Logging()) pipeline::LogDecoded(QualifiedTypeName<TResponse>(), ToJson(record));
    handle.SetResult(std::move(record));
}

template <class TResponse>
ResponseHandle<TResponse> CallServerAsync(const Request& request) {
    ResponseHandle<TResponse> handle;
    StartRequest(
        request, [handle](const std::string& body) mutable { CompleteFromBody(handle, body); },
        [handle](const std::string& error) mutable { handle.SetException({error}); });
    return handle;
}

/// A request of the operation's own fields and the standard fields of `flags`.
template <class TResponse>
ResponseHandle<TResponse> CallServer(std::string path, Param flags, FormFields fields = {}) {
    return CallServerAsync<TResponse>(Request{std::move(path), std::move(fields), flags, {}});
}

/// A request whose "data" field is `record` as JSON; `flags` hold Data.
template <class TResponse, class TRecord>
ResponseHandle<TResponse> CallServerWithData(std::string path, Param flags, const TRecord& record) {
    return CallServerAsync<TResponse>(Request{std::move(path), {}, flags, ToJson(record)});
}

/// One field "itemId": the id taken at IdType's width, in decimal.
template <class IdType, class TResponse>
ResponseHandle<TResponse> ItemOperation(std::int64_t itemId, std::string route, Param flags) {
    return CallServer<TResponse>(std::move(route), flags,
                                 {Field("itemId", static_cast<IdType>(itemId))});
}

/// A 32-bit "itemId" with the token.
template <class TResponse>
ResponseHandle<TResponse> ItemOperation(std::int32_t itemId, std::string route) {
    return ItemOperation<std::int32_t, TResponse>(itemId, std::move(route), Param::Token);
}

template <class TItem>
ResponseHandle<BuyItemResponse<TItem>> BuyItemOperation(std::int32_t itemId, std::string route) {
    return ItemOperation<BuyItemResponse<TItem>>(itemId, std::move(route));
}

template <class TResponse>
ResponseHandle<TResponse> GetEmptyVistaHandler() {
    return ResponseHandle<TResponse>::GetEmptyVistaHandler();
}

}  // namespace backend
