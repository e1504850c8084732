#pragma once

#include <zorel/core/object.h>

#include <type_traits>
#include <utility>

// A handle to a ZO_Counted body, or null. Copies share the body; modify() gives one that may be changed.
template <class T> class ZO_Pointer {
public:
    ZO_Pointer() = default;
    explicit ZO_Pointer(T* body) noexcept : body_(body)
    {
        if (body_)
            body_->retain();
    }
    ZO_Pointer(ZO_Pointer const& other) noexcept : ZO_Pointer(other.body_) {}
    ZO_Pointer(ZO_Pointer&& other) noexcept : body_(std::exchange(other.body_, nullptr)) {}
    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    ZO_Pointer(ZO_Pointer<Derived> const& other) noexcept : ZO_Pointer(other.get())
    {}
    ~ZO_Pointer() { release(); }

    // The new body is retained before the old one is released, so a handle can be given what it already holds.
    ZO_Pointer& operator=(ZO_Pointer other) noexcept
    {
        std::swap(body_, other.body_);
        return *this;
    }
    ZO_Pointer& operator=(T* body) noexcept
    {
        *this = ZO_Pointer(body);
        return *this;
    }

    // Lets go of the body and leaves the handle null.
    void release() noexcept
    {
        if (T* const body = std::exchange(body_, nullptr))
            body->release();
    }

    // The body, ready to be changed and under a new id. A shared body is cloned first, unless `in_place` asks that
    // every holder see the change or the body gives no clone. The handle must not be null.
    T* modify(bool in_place = false)
    {
        if (in_place || !try_modify())
            body_->renew_id();
        return body_;
    }

    T* get() const { return body_; }
    T* operator->() const { return body_; }
    T& operator*() const { return *body_; }

    explicit operator bool() const { return body_ != nullptr; }
    // The comparison with a literal 0: true for a null handle.
    bool operator==(int) const { return body_ == nullptr; }

protected:
    // As modify(), but other holders never see the change: null for a null handle, and when a shared body gives no
    // clone. This is for bodies that may be too large to copy.
    T* try_modify()
    {
        if (!body_)
            return nullptr;
        if (body_->reference_count() == 1)
            body_->renew_id();
        else if (ZO_Counted* const clone = body_->copy())
            *this = static_cast<T*>(clone);
        else
            return nullptr;
        return body_;
    }

    // The same for a change whose failure the caller has to learn of: the handle then becomes null.
    T* modify_or_release()
    {
        if (!try_modify())
            release();
        return body_;
    }

    // For handles whose accessors, even the const ones, give a null handle a default body.
    void fill_null(T* body) const noexcept
    {
        ZO_Pointer holder(body);
        std::swap(body_, holder.body_);
    }

private:
    mutable T* body_ = nullptr;
};
