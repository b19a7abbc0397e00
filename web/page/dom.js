// The page's elements by id, of the kind the script expects: index.html and the script are
// written together, so a missing or other element is a fault of the site, said at once.

/**
 * @template {HTMLElement} T
 * @param {string} id
 * @param {new () => T} kind  the element's class (HTMLButtonElement, ...)
 * @returns {T}
 */
export function element(id, kind) {
  const found = document.getElementById(id);
  if (!(found instanceof kind)) throw new Error(`the page has no ${kind.name} #${id}`);
  return found;
}
