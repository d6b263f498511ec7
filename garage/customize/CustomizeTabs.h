#pragma once
// The customisation window's two tab bars: the categories (paint, wheels),
// each with its page, and the paintable parts (body, windows, wheels).

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "framework/ui/TabsController.h"
#include "vehicle/catalogue/Car.h"

enum class CategoryCustomize { Wheels = 0, Color = 1, Doors = 2, Bars = 3, Wheel = 4 };

class TabCustomize : public TabBase<CategoryCustomize> {
public:
    engine::Handle<engine::Object> _go;  // the category's page

    void Fields(engine::FieldList& field) override {
        TabBase::Fields(field);
        field("_go", _go);
    }
    engine::Object* Go() const { return _go.Get(); }
};

class TabColorCustomize : public TabBase<CarDataNew::CarPart> {};

class TabsControllerCustomize : public TabsController<TabCustomize, CategoryCustomize> {};

class TabsColorController : public TabsController<TabColorCustomize, CarDataNew::CarPart> {};
