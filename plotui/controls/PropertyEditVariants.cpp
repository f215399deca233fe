/*
 * Differs from the shared edit-box editor only in which child windows are made and in the state a
 * new editor starts with.
 */
#include "controls/PropertyEditVariants.h"

void CVxPropertyEditOButton::CreateControls() {
  if (!m_pOwner) return;
  EnsureEdit();
  if (!m_firstButton.m_hWnd) CreateButton(m_firstButton, kOpenImage);
  if (!m_static.m_hWnd) CreateStatic();
}

CVxPropertyEditPButton::CVxPropertyEditPButton(CPropListBox* owner) : CVxPropertyEditTButton(owner) {
  SetEditable(1);
  SetValueText(L"1");
}
