# The branding of the program for one customer, written into ClientConfig.qml by
# configure_file (see ClientConfig.qml.in). Another customer gets another file of these values.
set(BRAND_DISPLAYED_NAME "TARVINO rix3")
set(BRAND_MAKER "Zorvik AG")
set(BRAND_FAQ_LINK "https://www.zorvik.de/faq")
set(BRAND_SUPPORT_EMAIL "support@zorvik.de")
set(BRAND_WEBSITE "www.zorvik.de")
set(BRAND_TERMS_LINK "https://www.zorvik.de/agb")
set(BRAND_PRIVACY_LINK "https://www.zorvik.de/datenschutz")
# The links of the creation form for a model; %1 is the model's name in lower case, words
# joined by "-".
set(BRAND_PRODUCT_PAGE_LINK "https://www.zorvik.de/produkte/%1")
set(BRAND_MANUAL_LINK "https://www.zorvik.de/anleitungen/%1.pdf")
set(BRAND_ADDRESS "Zorvik AG\\nLindenstraße 14\\n78112 St. Georgen")
set(BRAND_COUNTRY "de")
set(BRAND_HEBDO_FAMILY "TARVINO hebdo")
set(BRAND_ASTRO_FAMILY "TARVINO astro")
set(BRAND_NOCTA_FAMILY "TARVINO lumen")
set(BRAND_CONTROLS_FAMILY "TARVINO controls")
set(BRAND_CODE_EXPORT_TEXT "Erstellt mit TARVINO rix3 von Zorvik AG")
