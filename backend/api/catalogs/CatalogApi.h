#pragma once
// The backend's catalogs, all at once or one by name. No standard field is
// sent.

#include "backend/api/catalogs/CatalogNames.h"
#include "backend/api/catalogs/CatalogRecords.h"
#include "backend/pipeline/Pipeline.h"

#include <string>

namespace backend {

struct CatalogApi {
    static Handle<CatalogResponse> GetDictonaryCatalogs();
    static Handle<CatalogJsonResponse> GetJsonCatalogs();
    static Handle<CatalogJsonResponseZIP> GetJsonCatalogsZip();
    static Handle<AloneValueResponse<std::string>> GetJsonCatalogsHash();

    /// One catalog, such as Refer::setting, read as rows of ItemType.
    template <class ItemType>
    static Handle<ListItemResponse<ItemType>> GetAloneCatalog(const std::string& name) {
        return CallServer<ListItemResponse<ItemType>>("api/manage/catalog/alone", Param::None,
                                                      {Field("nameCatalog", name)});
    }
};

}  // namespace backend
