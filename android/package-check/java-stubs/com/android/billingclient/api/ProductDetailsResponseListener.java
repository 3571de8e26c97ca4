package com.android.billingclient.api;

import java.util.List;

public interface ProductDetailsResponseListener {
    void onProductDetailsResponse(BillingResult result, List<ProductDetails> details);
}
