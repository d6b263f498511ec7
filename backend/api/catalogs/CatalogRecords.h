#pragma once
// All catalogs at once: decoded into rows of generic values, as one JSON
// text, or packed with its hash.

#include "backend/wire/Records.h"

#include <map>
#include <string>
#include <vector>

namespace backend {

struct CatalogResponse : Response {
    std::map<std::string, std::vector<JsonRow>> References;  // catalog name to rows
    std::string Description;

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("References", References);
        field("Description", Description);
    }
};

struct CatalogJsonResponse : Response {
    std::string Json;  // the catalogs as one JSON text
    std::string Description;

    CatalogJsonResponse() = default;
    explicit CatalogJsonResponse(std::string json) : Json(std::move(json)) {}

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("Json", Json);
        field("Description", Description);
    }
};

/// The packing of Json is the server's; the client passes it on as it came.
struct CatalogJsonResponseZIP : Response {
    std::string Json;
    std::string CurrentHash;

    CatalogJsonResponseZIP() = default;
    explicit CatalogJsonResponseZIP(std::string json) : Json(std::move(json)) {}

    template <class V>
    void Fields(V& field) {
        Response::Fields(field);
        field("Json", Json);
        field("CurrentHash", CurrentHash);
    }
};

}  // namespace backend
