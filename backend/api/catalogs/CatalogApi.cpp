/*
 * Fetches all catalogs in one call, and the choice of method settles the form: rows, JSON text, a
 * pack or the pack's hash. The first two methods share one path and differ in the response type
 * alone.
 */
#include "backend/api/catalogs/CatalogApi.h"

namespace backend {

Handle<CatalogResponse> CatalogApi::GetDictonaryCatalogs() {
    return CallServer<CatalogResponse>("api/Catalogs/Dictonary", Param::None);
}
Handle<CatalogJsonResponse> CatalogApi::GetJsonCatalogs() {
    return CallServer<CatalogJsonResponse>("api/Catalogs/Dictonary", Param::None);
}
Handle<CatalogJsonResponseZIP> CatalogApi::GetJsonCatalogsZip() {
    return CallServer<CatalogJsonResponseZIP>("api/Catalogs/Dictonary/Zip", Param::None);
}
Handle<AloneValueResponse<std::string>> CatalogApi::GetJsonCatalogsHash() {
    return CallServer<AloneValueResponse<std::string>>("api/Catalogs/Dictonary/Zip/Hash",
                                                       Param::None);
}

}  // namespace backend
