#pragma once

#include "base/Record.h"

#include <functional>
#include <typeindex>

namespace local_server {

/// One object of each type that is asked for, made on first use. A record type that has a
/// `static constexpr std::string_view savedAs` is restored from, and saved under, that name.
class States {
public:
    explicit States(base::Json saved) : saved_(std::move(saved)) {}

    /// `arguments` go to T's constructor, the first time.
    template <class T>
    T& get(auto&... arguments)
    {
        if (const auto found = objects_.find(typeid(T)); found != objects_.end())
            return *static_cast<T*>(found->second.get());
        const auto object = std::make_shared<T>(arguments...);
        objects_.emplace(typeid(T), object);
        if constexpr (requires { T::savedAs; }) {
            base::readJson(saved_[T::savedAs], *object);
            savers_.push_back([&object = *object](base::Json& all) { all.set(T::savedAs, base::toJson(object)); });
        }
        return *object;
    }

    /// What was restored and never asked for is saved as it came.
    base::Json save() const
    {
        auto all = saved_;
        for (const auto& saver : savers_)
            saver(all);
        return all;
    }

private:
    base::Json saved_;
    std::map<std::type_index, std::shared_ptr<void>> objects_;
    std::vector<std::function<void(base::Json&)>> savers_;
};

}  // namespace local_server
