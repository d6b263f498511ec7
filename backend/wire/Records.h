#pragma once
// The records every API family builds on: the response envelope with its
// result code, outcomes, prizes, items and balances, and the generic
// response shapes (one value, a list, a map, a row, a table, a purchase).

#include "backend/wire/ErrorCode.h"
#include "backend/wire/Json.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace backend {

struct Response {
    ErrorCode error = ErrorCode::NOT_ERROR;

    bool NoError() const { return error == ErrorCode::NOT_ERROR; }
    bool IsError() const { return !NoError(); }

    template <class V>
    void Fields(V& field) {
        field("error", error);
    }
};

/// What a server action changed in the player's holdings.
struct Outcome {
    std::int16_t Type = 0;  // an OutcomesType number
    std::int64_t Value = 0;
    std::int16_t Context = 0;  // an OutcomesContext number
    std::int16_t Id = 0;

    template <class V>
    void Fields(V& field) {
        field("Type", Type);
        field("Value", Value);
        field("Context", Context);
        field("Id", Id);
    }
};

struct BaseOutcomeResponse : Response {
    std::vector<Outcome> Outcomes;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("Outcomes", Outcomes);
    }
};

template <class TId>
struct SomeItem {
    TId Id = 0;

    template <class V>
    void Fields(V& field) {
        field("Id", Id);
    }
};

/// An item with a 16-bit number.
struct Item : SomeItem<std::int16_t> {};

struct Prize : Item {
    std::int16_t Type = 0;  // a PrizeType number
    std::int32_t Amount = 0;
    std::int16_t Score = 0;

    template <class V>
    void Fields(V& field) {
        Item::Fields(field);
        field("Type", Type);
        field("Amount", Amount);
        field("Score", Score);
    }
};

/// The player's balances.
struct RichesInfo {
    std::int32_t Coins = 0;
    std::int32_t Gems = 0;

    template <class V>
    void Fields(V& field) {
        field("Coins", Coins);
        field("Gems", Gems);
    }
};

struct PrizeResponse : BaseOutcomeResponse {
    backend::Prize Prize;

    template <class V>
    void Fields(V& field) {
        BaseOutcomeResponse::Fields(field);
        field("Prize", Prize);
    }
};

template <class T>
struct AloneValueResponse : Response {
    T Value{};

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("Value", Value);
    }
};

/// One value of any JSON kind.
using AnyValueResponse = AloneValueResponse<Json>;

template <class T>
struct ListItemResponse : Response {
    std::vector<T> Items;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("Items", Items);
    }
};

template <class K, class T>
struct MapResponse : Response {
    std::map<K, T> Items;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("Items", Items);
    }
};

/// Column name to value.
using JsonRow = std::map<std::string, Json>;

struct RowResponse : Response {
    JsonRow Row;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("Row", Row);
    }
};

struct TableResponse : Response {
    std::vector<JsonRow> Table;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("Table", Table);
    }
};

/// The player's new balances and the bought or changed item.
template <class T>
struct BuyItemResponse : BaseOutcomeResponse {
    RichesInfo Riches;
    T Item{};

    template <class V>
    void Fields(V& field) {
        BaseOutcomeResponse::Fields(field);
        field("Riches", Riches);
        field("Item", Item);
    }
};

}  // namespace backend
