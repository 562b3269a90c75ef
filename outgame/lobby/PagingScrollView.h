#pragma once
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/ScrollContent.h"
#include "ui/ScrollItemDelayInAnimation.h"
#include "ui/ScrollView.h"

namespace OutGame {

// Splits a list's entries into pages of a fixed size and shows one page at a time in an inner
// list view; a page change fades the rows out, swaps the page and fades the new rows in.
class PagingScrollView : public engine::Behaviour {
 public:
  static constexpr int32_t DEFAULT_PAGE_INDEX = 0;
  static constexpr const char* PAGE_COUNTER_FORMAT = "{0}/{1}";

  // The paging controls; any of them may be absent.
  struct PagingInfo {
    // Shown only while paging is on.
    engine::Ref<engine::SceneObject> InfoObject;
    engine::Ref<engine::Text> pageCounter;
    engine::Ref<engine::Selectable> countUpButton;
    engine::Ref<engine::Selectable> countDownButton;

    // A template names the four objects: { "InfoObject": ref, "pageCounter": ref, ... }.
    bool ReadField(const nlohmann::json& value, const engine::ReferenceResolver& resolve);
    void CopyField(const PagingInfo& src) { *this = src; }
    void RemapField(const engine::ReferenceRemap& remap);
  };

  // The entries and the paging settings; 0 entries a page puts everything on one page (as does
  // a count below 0). Without pageReset the current page stays, clamped to the new last page.
  void SetContentData(std::vector<BaseSystem::UI::ScrollContent> data, int32_t maxCountInPage, bool pageReset,
                      float animetionTime, float animetionDelay);
  void SetPagingInfo(PagingInfo info);
  // Next and previous page; the rows fade out and in even when the page stays.
  void OnTapPageUp();
  void OnTapPageDown();
  void RefreshScroll();

  const std::vector<BaseSystem::UI::ScrollContent>& DataListInPage() const { return dataListInPage; }
  const std::vector<BaseSystem::UI::ScrollContent>& AllDataList() const { return allDataList; }
  // Taken from the template, else the first found among the children, then kept.
  BaseSystem::UI::ScrollView* ScrollView();
  BaseSystem::UI::ScrollItemDelayInAnimation* ScrollItemDelayAnimation();
  const PagingInfo& pagingInfo() const { return _pagingInfo; }
  int32_t maxCountInPage() const { return _maxCountInPage; }
  int32_t currentPageIndex() const { return _currentPageIndex; }
  int32_t lastPageIndex() const { return _lastPageIndex; }
  float animetionTime() const { return _animetionTime; }
  float animetionDelay() const { return _animetionDelay; }

  static void DescribeFields(auto& f) {
    f.Field("pagingInfo", &PagingScrollView::_pagingInfo);
    f.Field("animetionTime", &PagingScrollView::_animetionTime);
    f.Field("animetionDelay", &PagingScrollView::_animetionDelay);
    f.Field("_scrollView", &PagingScrollView::_scrollView);
    f.Field("_scrollItemDelayAnimation", &PagingScrollView::_scrollItemDelayAnimation);
  }

 private:
  void UpdataScrollContent();
  void ShowPage();
  void UpdateUI();

  PagingInfo _pagingInfo;
  std::vector<BaseSystem::UI::ScrollContent> allDataList;
  std::vector<BaseSystem::UI::ScrollContent> dataListInPage;
  int32_t _maxCountInPage = 0;
  int32_t _currentPageIndex = DEFAULT_PAGE_INDEX;
  int32_t _lastPageIndex = 0;
  float _animetionTime = 0.2F;
  float _animetionDelay = 0.1F;
  engine::Ref<BaseSystem::UI::ScrollView> _scrollView;
  engine::Ref<BaseSystem::UI::ScrollItemDelayInAnimation> _scrollItemDelayAnimation;
};

}  // namespace OutGame
