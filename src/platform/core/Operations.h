// Operations callable by name. Buttons, animation events and delayed calls name an
// operation of a behaviour; each behaviour class lists its public operations once:
//
//   const OperationTable* Operations() const override {
//       static const auto table = OperationTable::Of<LevelScene>()
//           .Add("LevelFun3", &LevelScene::LevelFun3)
//           .Add("LevelFun2", &LevelScene::LevelFun2);  // takes an int argument
//       return &table;
//   }
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace cs {

class Behaviour;

// The argument a button or animation event may pass along.
using OpArg = std::variant<std::monostate, int, float, std::string>;

class OperationTable {
public:
    using Fn = std::function<void(Behaviour&, const OpArg&)>;

    template <class T>
    class Builder;
    template <class T>
    static Builder<T> Of() {
        return Builder<T>{};
    }

    const Fn* Find(const std::string& name) const {
        auto it = ops_.find(name);
        return it == ops_.end() ? nullptr : &it->second;
    }
    bool Has(const std::string& name) const { return ops_.count(name) != 0; }

private:
    std::map<std::string, Fn, std::less<>> ops_;
    template <class T>
    friend class Builder;
};

template <class T>
class OperationTable::Builder {
public:
    Builder&& Add(const std::string& name, void (T::*fn)()) && {
        table_.ops_[name] = [fn](Behaviour& b, const OpArg&) { (static_cast<T&>(b).*fn)(); };
        return std::move(*this);
    }
    Builder&& Add(const std::string& name, void (T::*fn)(int)) && {
        table_.ops_[name] = [fn](Behaviour& b, const OpArg& a) {
            (static_cast<T&>(b).*fn)(std::holds_alternative<int>(a) ? std::get<int>(a) : 0);
        };
        return std::move(*this);
    }
    Builder&& Add(const std::string& name, void (T::*fn)(float)) && {
        table_.ops_[name] = [fn](Behaviour& b, const OpArg& a) {
            float v = std::holds_alternative<float>(a) ? std::get<float>(a)
                      : std::holds_alternative<int>(a) ? static_cast<float>(std::get<int>(a))
                                                       : 0.0f;
            (static_cast<T&>(b).*fn)(v);
        };
        return std::move(*this);
    }
    Builder&& Add(const std::string& name, void (T::*fn)(const std::string&)) && {
        table_.ops_[name] = [fn](Behaviour& b, const OpArg& a) {
            static const std::string empty;
            (static_cast<T&>(b).*
             fn)(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : empty);
        };
        return std::move(*this);
    }
    // Builders of derived classes may take operations registered on a base class.
    Builder&& Inherit(const OperationTable* base) && {
        if (base)
            for (auto& [n, f] : base->ops_) table_.ops_.emplace(n, f);
        return std::move(*this);
    }
    operator OperationTable() && { return std::move(table_); }

private:
    OperationTable table_;
};

}  // namespace cs
